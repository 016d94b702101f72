/*
 * Reads the warlord-name writing questions by loading the QuestionFile resource as a
 * GeneralQuestion and returning its generalQuestions list.
 */
#include "Services/KanjiSubGame/GeneralWriteQuestionTransactionService.h"

#include "Models/KanjiSubGame/GeneralWrite/GeneralQuestion.h"
#include "Services/QuestionResource.h"

namespace game {

List<std::shared_ptr<WriteQuestion>> GeneralWriteQuestionTransactionService::LoadWriteQuestion()
{
    return QuestionResource::Load<GeneralQuestion>(QuestionFile).generalQuestions;
}

} // namespace game
