/*
 * Ties each difficult-reading game type to the data-access classes of its resume file and its
 * continue file. The two Visit functions hold that mapping, and the inherited save, load and
 * delete operations reach the files through them. The loads declared here serve the writing
 * variants' play state, while the inherited choice loads serve the other class. Question loading
 * is separate and touches neither kind of file.
 */
#pragma once
// The resume and continue files of the difficult-reading games, one pair per game type: writing
// (3 stations, 4 kanji, 5 variety) and choice (8, 9, 10); and their question files.
#include <memory>

#include "Commons/Enums.h"
#include "Data/File/KanjiSubGame/DifficultReadKanjiChoiceQuestionConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadKanjiChoiceQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadKanjiQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadStationChoiceQuestionConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadStationChoiceQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadStationQuestionConditions.h"
#include "Data/File/KanjiSubGame/DifficultReadStationQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/VarietyKanjiChoiceQuestionConditions.h"
#include "Data/File/KanjiSubGame/VarietyKanjiChoiceQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/VarietyKanjiQuestionConditions.h"
#include "Data/File/KanjiSubGame/VarietyKanjiQuestionContinueConditions.h"
#include "Framework/List.h"
#include "Services/GameTypeConditionOperations.h"

namespace game {

// A declaration is enough here, since the header only names the type inside a shared pointer; code
// that uses the questions includes the model.
class ReadQuestion;

// Passes itself to the base so that the base can call the static Visit functions below without
// virtual calls. The second argument is the play-state class that LoadChoiceCondition and
// LoadChoiceContinueCondition use by default.
class DifficultReadQuestionTransactionService final
    : public GameTypeConditionOperations<DifficultReadQuestionTransactionService,
          DifficultReadChoiceQuestionCondition> {
public:
    // Calls visit at most once, with the class as a template argument and no value. The visitor is
    // compiled for all six classes whatever the type is at run time, so it must be valid for each;
    // the base's Save and Load use if constexpr to drop the classes whose play state does not
    // match.
    template <class Visit>
    static bool VisitConditionFile(Type type, Visit&& visit)
    {
        switch (type) {
        case Type::DifficultReadStation:
            visit.template operator()<DifficultReadStationQuestionConditions>();
            return true;
        case Type::DifficultReadKanji: visit.template operator()<DifficultReadKanjiQuestionConditions>(); return true;
        case Type::VarietyKanji: visit.template operator()<VarietyKanjiQuestionConditions>(); return true;
        case Type::DifficultReadStationChoice:
            visit.template operator()<DifficultReadStationChoiceQuestionConditions>();
            return true;
        case Type::DifficultReadKanjiChoice:
            visit.template operator()<DifficultReadKanjiChoiceQuestionConditions>();
            return true;
        case Type::VarietyKanjiChoice: visit.template operator()<VarietyKanjiChoiceQuestionConditions>(); return true;
        // The visitor is not called for such a type. In the base this leaves the saved flag false,
        // so a save throws, while a load keeps its empty result.
        default: return false;
        }
    }

    // Must cover the same types as VisitConditionFile. A type added only there could be suspended,
    // but SaveContinueCondition would throw for it and LoadContinueCondition would come back
    // empty.
    template <class Visit>
    static bool VisitContinueConditionFile(Type type, Visit&& visit)
    {
        switch (type) {
        case Type::DifficultReadStation:
            visit.template operator()<DifficultReadStationQuestionContinueConditions>();
            return true;
        case Type::DifficultReadKanji:
            visit.template operator()<DifficultReadKanjiQuestionContinueConditions>();
            return true;
        case Type::VarietyKanji: visit.template operator()<VarietyKanjiQuestionContinueConditions>(); return true;
        case Type::DifficultReadStationChoice:
            visit.template operator()<DifficultReadStationChoiceQuestionContinueConditions>();
            return true;
        case Type::DifficultReadKanjiChoice:
            visit.template operator()<DifficultReadKanjiChoiceQuestionContinueConditions>();
            return true;
        case Type::VarietyKanjiChoice:
            visit.template operator()<VarietyKanjiChoiceQuestionContinueConditions>();
            return true;
        default: return false;
        }
    }

    // The writing variants (3, 4, 5); the choice variants load with LoadChoiceCondition.
    template <class Condition = DifficultReadQuestionCondition>
    Option<std::shared_ptr<Condition>> LoadCondition(Type type)
    {
        // The file's play-state class must be exactly Condition. A type whose file holds another
        // class gives an empty result instead of an error, so a wrong pairing looks the same as
        // having no saved run.
        return Load<Condition>(ResumeFiles(), type);
    }
    // Follows the same class rule as LoadCondition but goes through the continue visitor.
    // DeleteCondition works on the resume visitor alone, so removing the continue data takes
    // DeleteContinueCondition.
    template <class Condition = DifficultReadQuestionCondition>
    Option<std::shared_ptr<Condition>> LoadContinueCondition(Type type)
    {
        return Load<Condition>(ContinueFiles(), type);
    }

    // Types 3 and 8 read the station file, 4 and 9 the kanji file, 5 and 10 the variety file;
    // InvalidOperationException "kanjiGameType is not case" for any other.
    List<std::shared_ptr<ReadQuestion>> LoadReadQuestion(Type type);
};

} // namespace game
