/*
 * Prepares each question from the loaded list and the current stage's data, then steps through the
 * hints by changing CurrentState. A wrong tap, the hint button and the time-out meet in
 * HalveChoices and OnAnswerButton, where the state decides whether choices are put aside or the
 * answer is shown. The button's caption is worked out from that same state. InitializeQuiz must
 * run before a condition is saved or deleted, since it fetches the service that does so.
 */
#include "Controllers/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionUIController.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionDraw.h"
#include "Services/KanjiSubGame/MaxStrokeNumQuestionTransactionService.h"
#include "Services/QuestionResource.h"
#include "Views/SelectionButtonWithInfoController.h"

namespace game {

void MaxStrokeNumQuestionUIController::InitializeQuiz()
{
    transactionService = ApplicationComponentManager::Instance().Get<MaxStrokeNumQuestionTransactionService>();
}

void MaxStrokeNumQuestionUIController::LoadQuestion()
{
    strokeNumQuestionList =
        QuestionResource::Load<StrokeNumQuestions>(StrokeNumQuestions::ResourcePath).strokeNumKanjiQuestion;
    GameLog::Log(u"strokeNumQuestionList.Count={0}", strokeNumQuestionList.Count());
}

const StrokeNumKanjiQuestionStageData& MaxStrokeNumQuestionUIController::stageData() const
{
    // Stage 1 stands in while there is no condition yet, so the time limit and choice count can be
    // asked for before one exists.
    return StrokeNumKanjiStageDataList::Stage(condition ? condition->currentStageNo : 1);
}

void MaxStrokeNumQuestionUIController::SettingQuestionData()
{
    CurrentState() = State::Setting;
    MaxStrokeNumQuestionDraw::SettingQuestionData(*condition, strokeNumQuestionList, stageData());
}

// Each caption's stroke count, hidden until the answer is shown.
void MaxStrokeNumQuestionUIController::ShowQuestion()
{
    for (int i = 0; i < condition->choicedStringList.Count() && i < choiceNum(); ++i) {
        auto* script = dynamic_cast<SelectionButtonWithInfoController*>(selectionButtonScripts[static_cast<std::size_t>(i)].get());
        if (!script)
            continue;
        // The wrong kanji all have one stroke fewer, so the count needs no lookup: with
        // currentStrokeNum 12 the right choice gets 12画 and the others 11画.
        const int strokes = condition->currentStrokeNum - (i == condition->rightAnswerChoiceIndex ? 0 : 1);
        script->SetInfoText(TextFormat::Format(u"{0}画", strokes));
        script->SetActiveInfoText(false);
    }
}

void MaxStrokeNumQuestionUIController::ShowChoiceButtonsStrokeNum(bool visible)
{
    for (const auto& button : selectionButtonScripts)
        if (auto* script = dynamic_cast<SelectionButtonWithInfoController*>(button.get()))
            script->SetActiveInfoText(visible);
}

void MaxStrokeNumQuestionUIController::HalveChoices(int selectIndex)
{
    condition->SetDisableIndexForChoicesHalf(ActiveChoiceCount(), selectIndex);
    UpdateChoicesButtonDisable(condition->choiceButtonDisableIndexList);
    // The state changes before the caption is set, because SetWatchAnswerButton reads it; the
    // other way round the button would still offer to halve.
    CurrentState() = State::AnswerHalfEntry;
    SetWatchAnswerButton();
}

void MaxStrokeNumQuestionUIController::OnWrongChoice()
{
    if (CurrentState() == State::AnswerEntry)
        HalveChoices(currentSelectIndex);
    else
        OnAnswerButton();
}

void MaxStrokeNumQuestionUIController::OnAnswerButton()
{
    if (inputLock.IsDecided())
        return;
    switch (CurrentState()) {
    case State::AnswerEntry:
        // No choice was tapped, so -1 stands where OnWrongChoice passes the tapped index.
        HalveChoices(-1);
        break;
    case State::AnswerHalfEntry:
        WatchAnswer();
        ShowWatchedAnswer();
        break;
    default:
        break;
    }
}

void MaxStrokeNumQuestionUIController::OnTimeOver()
{
    // Moving to the half state first makes OnAnswerButton take its answer branch; from AnswerEntry
    // it would only halve the choices.
    CurrentState() = State::AnswerHalfEntry;
    OnAnswerButton();
}

std::u16string MaxStrokeNumQuestionUIController::ChoicesHalfOrWatchAnswerCaption(
    State state, int choiceCount, const std::u16string& shown)
{
    switch (state) {
    case State::Setting:
    case State::AnswerEntry:
        // The caption names how many choices remain after halving: 8 gives 四択, four to choose
        // from. Other counts keep the text already on the button.
        switch (choiceCount) {
        case 4: return u"二択";
        case 6: return u"三択";
        case 8: return u"四択";
        default: return shown;
        }
    case State::AnswerHalfEntry: return u"答え";
    case State::WatchedAnswer: return u"パス";
    default: return shown;
    }
}

void MaxStrokeNumQuestionUIController::SetWatchAnswerButton()
{
    if (watchAnswerButtonText)
        watchAnswerButtonText->SetText(
            ChoicesHalfOrWatchAnswerCaption(CurrentState(), ActiveChoiceCount(), watchAnswerButtonText->text()));
}

void MaxStrokeNumQuestionUIController::SaveCondition() { transactionService->SaveCondition(condition); }
void MaxStrokeNumQuestionUIController::DeleteCondition() { transactionService->DeleteCondition(); }
void MaxStrokeNumQuestionUIController::DeleteContinueCondition() { transactionService->DeleteContinueCondition(); }

} // namespace game
