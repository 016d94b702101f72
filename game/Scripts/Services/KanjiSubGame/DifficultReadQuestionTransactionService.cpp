/*
 * Picks the question file for a game type and returns the one list in it that belongs to that
 * type. The writing and choice variants of a subject share a case, so both play from the same
 * questions.
 */
#include "Services/KanjiSubGame/DifficultReadQuestionTransactionService.h"

#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestion.h"
#include "Services/QuestionResource.h"

namespace game {

List<std::shared_ptr<ReadQuestion>> DifficultReadQuestionTransactionService::LoadReadQuestion(Type type)
{
    switch (type) {
    case Type::DifficultReadStation:
    case Type::DifficultReadStationChoice:
        // All three files are read into the same class, and each fills its own member. Path and
        // member must therefore be changed together, or the list returned would be another
        // subject's.
        return QuestionResource::Load<DifficultReadQuestion>("Json/DifficultRead/nandoku_station_question")
            .nandokuStationQuestions;
    case Type::DifficultReadKanji:
    case Type::DifficultReadKanjiChoice:
        return QuestionResource::Load<DifficultReadQuestion>("Json/DifficultRead/nandoku_kanji_question")
            .nandokuKanjiQuestions;
    case Type::VarietyKanji:
    case Type::VarietyKanjiChoice:
        return QuestionResource::Load<DifficultReadQuestion>("Json/VarietyKanji/variety_kanji_question")
            .varietyKanjiQuestion;
    default: throw InvalidOperationException("kanjiGameType is not case");
    }
}

} // namespace game
