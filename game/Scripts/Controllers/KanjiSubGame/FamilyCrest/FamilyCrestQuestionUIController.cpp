/*
 * Keeps the crest question's text in the shared condition and redraws the view from it. A drawn
 * question starts with a blank sentence; a tap puts the caption into currentAnswer, and the right
 * or wrong sentence is then built from that and drawn. Because sentence and answer live in the
 * condition that the transaction service saves, a resumed question can be shown from them again.
 */
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionUIController.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestionDraw.h"
#include "Services/KanjiSubGame/FamilyCrestQuestionTransactionService.h"
#include "Services/QuestionResource.h"
#include "Utility/StringUtility.h"

namespace game {

// Has to run before any save or delete, since those use transactionService without a check.
void FamilyCrestQuestionUIController::InitializeQuiz()
{
    transactionService = ApplicationComponentManager::Instance().Get<FamilyCrestQuestionTransactionService>();
}

void FamilyCrestQuestionUIController::LoadQuestion()
{
    familyCrestQuestionList =
        QuestionResource::Load<FamilyCrestQuestions>(FamilyCrestQuestions::ResourcePath).familyCrestQuestions;
    GameLog::Log(u"familyCrestQuestionList.Count={0}", familyCrestQuestionList.Count());
}

void FamilyCrestQuestionUIController::SettingQuestionData()
{
    FamilyCrestQuestionDraw::SettingQuestionData(*condition, familyCrestQuestionList, choiceNum());
}

void FamilyCrestQuestionUIController::ShowQuestion()
{
    condition->currentSentence = Blank;
    condition->currentAnswer = Blank;
    UnderlineTarget(Blank);
    updateSentenceText();
    SetCrest();
}

void FamilyCrestQuestionUIController::ResumeView()
{
    // Both texts are copied before SettingQuestionView and put back after it, so a reset during
    // the set-up, such as the one ShowQuestion does with Blank, cannot wipe the saved state.
    const std::u16string sentence = condition->currentSentence;
    const std::u16string answer = condition->currentAnswer;
    SettingQuestionView();
    condition->currentSentence = sentence;
    condition->currentAnswer = answer;
    const bool watched = condition->currentWatchAnswer || condition->currentState == State::WatchedAnswer;
    // Once the answer was revealed the underline follows the crest's name, because currentAnswer
    // need not hold that name.
    UnderlineTarget(watched ? condition->currentQuestion->KanjiString() : condition->currentAnswer);
    updateSentenceText();
}

void FamilyCrestQuestionUIController::ShowRightSentence()
{
    FamilyCrestQuestion& question = *condition->currentQuestion;
    condition->currentSentence =
        StringUtility::ReplaceAll(question.KanjiSentence(), question.DefaultAnswer(), condition->currentAnswer);
    UnderlineTarget(condition->currentAnswer);
    updateSentenceText();
}

std::u16string FamilyCrestQuestionUIController::WrongSentence(FamilyCrestQuestion& question, const std::u16string& tapped)
{
    const std::u16string red = u"<color=red>" + tapped + u"</color>";
    const std::u16string& sentence = question.KanjiSentence();
    // The reading area is tried first, then the marks, then the tapped name stands alone, so the
    // red text appears whatever the sentence contains.
    const std::u16string area = question.AnswerAreaInKanjiSentence();
    if (!area.empty())
        return StringUtility::ReplaceAll(sentence, area, red);
    const std::u16string& marks = question.DefaultAnswer();
    // The empty test is needed because find with an empty string succeeds at position 0.
    if (!marks.empty() && sentence.find(marks) != std::u16string::npos)
        return StringUtility::ReplaceAll(sentence, marks, red);
    return red;
}

void FamilyCrestQuestionUIController::ShowWrongSentence()
{
    condition->currentSentence = WrongSentence(*condition->currentQuestion, condition->currentAnswer);
    UnderlineTarget(condition->currentAnswer);
    updateSentenceText();
}

std::u16string FamilyCrestQuestionUIController::AnswerScentence()
{
    FamilyCrestQuestion& question = *condition->currentQuestion;
    return StringUtility::ReplaceAll(question.KanjiSentence(), question.DefaultAnswer(), question.KanjiString());
}

// Draws currentSentence as it is; AnswerScentence only returns its text, so that text must be
// stored in the condition beforehand.
void FamilyCrestQuestionUIController::ShowAnswerScentence()
{
    updateSentenceText();
    UnderlineTarget(condition->currentQuestion->KanjiString());
}

void FamilyCrestQuestionUIController::SetCrest()
{
    if (crestImageController)
        crestImageController->SetCrest(condition->currentQuestion->CrestIndex());
}

void FamilyCrestQuestionUIController::updateSentenceText()
{
    // The type word is added for display only, so currentSentence is saved without it and a redraw
    // does not add it twice.
    ShowSentence(condition->currentSentence + condition->currentQuestion->CrestType());
}

void FamilyCrestQuestionUIController::SaveCondition() { transactionService->SaveCondition(condition); }
void FamilyCrestQuestionUIController::DeleteCondition() { transactionService->DeleteCondition(); }
void FamilyCrestQuestionUIController::DeleteContinueCondition() { transactionService->DeleteContinueCondition(); }

} // namespace game
