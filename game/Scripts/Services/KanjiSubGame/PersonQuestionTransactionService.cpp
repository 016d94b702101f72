/*
 * Picks the question list of a person quiz by game type: each of the three types has its own JSON
 * file and its own list inside PersonQuestion, so the file and the member read from it must be
 * changed together.
 */
#include "Services/KanjiSubGame/PersonQuestionTransactionService.h"

#include "Models/KanjiSubGame/PersonChoice/PersonQuestion.h"
#include "Services/QuestionResource.h"

namespace game {

List<std::shared_ptr<WriteQuestion>> PersonQuestionTransactionService::LoadReadQuestion(Type type)
{
    switch (type) {
    case Type::PrimeMinisterChoice:
        return QuestionResource::Load<PersonQuestion>("Json/Person/prime_minister_question").primeMinisterQuestions;
    case Type::YokodunaChoice:
        return QuestionResource::Load<PersonQuestion>("Json/Person/yokoduna_question").yokodunaQuestions;
    case Type::ShogunChoice:
        return QuestionResource::Load<PersonQuestion>("Json/Person/shogun_question").shogunQuestions;
    default: throw InvalidOperationException("kanjiGameType is not case");
    }
}

} // namespace game
