#pragma once
// The resume and continue files of the person-choice quizzes, one pair per game type (11 prime
// ministers, 12 yokozuna, 13 shoguns), and their question files.
#include <memory>

#include "Commons/Enums.h"
#include "Data/File/KanjiSubGame/PersonChoicePrimeMinisterQuestionConditions.h"
#include "Data/File/KanjiSubGame/PersonChoicePrimeMinisterQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/PersonChoiceShogunQuestionConditions.h"
#include "Data/File/KanjiSubGame/PersonChoiceShogunQuestionContinueConditions.h"
#include "Data/File/KanjiSubGame/PersonChoiceYokodunaQuestionConditions.h"
#include "Data/File/KanjiSubGame/PersonChoiceYokodunaQuestionContinueConditions.h"
#include "Framework/List.h"
#include "Services/GameTypeConditionOperations.h"

namespace game {

class WriteQuestion;

class PersonQuestionTransactionService final
    : public GameTypeConditionOperations<PersonQuestionTransactionService, PersonChoiceQuestionCondition> {
public:
    template <class Visit>
    static bool VisitConditionFile(Type type, Visit&& visit)
    {
        switch (type) {
        case Type::PrimeMinisterChoice:
            visit.template operator()<PersonChoicePrimeMinisterQuestionConditions>();
            return true;
        case Type::YokodunaChoice: visit.template operator()<PersonChoiceYokodunaQuestionConditions>(); return true;
        case Type::ShogunChoice: visit.template operator()<PersonChoiceShogunQuestionConditions>(); return true;
        default: return false;
        }
    }

    template <class Visit>
    static bool VisitContinueConditionFile(Type type, Visit&& visit)
    {
        switch (type) {
        case Type::PrimeMinisterChoice:
            visit.template operator()<PersonChoicePrimeMinisterQuestionContinueConditions>();
            return true;
        case Type::YokodunaChoice:
            visit.template operator()<PersonChoiceYokodunaQuestionContinueConditions>();
            return true;
        case Type::ShogunChoice: visit.template operator()<PersonChoiceShogunQuestionContinueConditions>(); return true;
        default: return false;
        }
    }

    // 11 reads the prime-minister file, 12 the yokozuna file, 13 the shogun file;
    // InvalidOperationException "kanjiGameType is not case" for any other.
    List<std::shared_ptr<WriteQuestion>> LoadReadQuestion(Type type);
};

} // namespace game
