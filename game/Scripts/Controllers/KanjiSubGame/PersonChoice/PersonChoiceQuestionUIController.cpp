/*
 * Runs a stage of a person choice game on top of the write-question screen. The play lives in
 * playState, which is drawn into, judged, saved on pause and handed to the result scene, while
 * inputLock decides whether a tap or the timer may act. SettingQuestion opens a question, a tap or
 * the end of the time settles it, and NextSettingQuestion draws another or goes to the result.
 * Initialize has to come before LoadQuestion and ResumeCondition, since it sets the game type and
 * the transaction service they use.
 */
#include "Controllers/KanjiSubGame/PersonChoice/PersonChoiceQuestionUIController.h"

#include "Controllers/KanjiSubGame/Common/ChoiceAnswerTimer.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Framework/GameLog.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionStageData.h"
#include "Services/KanjiSubGame/PersonQuestionTransactionService.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Views/UnderLineController.h"

#include <utility>

namespace game {
namespace {
using Type = Enums::KanjiGameType;
using Scenes = SceneTransitionManager::Scenes;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
} // namespace

std::u16string PersonChoiceQuestionUIController::GameName(Type type)
{
    switch (type) {
    case Type::PrimeMinisterChoice: return u"歴代内閣総理大臣";
    case Type::YokodunaChoice: return u"歴代横綱";
    case Type::ShogunChoice: return u"征夷大将軍";
    default: return u"";
    }
}

void PersonChoiceQuestionUIController::Awake()
{
    // The accessors dereference playState without a check, so a blank one stands in until
    // Initialize or ResumeCondition brings the real one.
    WriteQuestionUIController::Awake();
    playState = std::make_shared<PersonChoiceQuestionCondition>();
}

std::shared_ptr<PersonChoiceQuestionCondition> PersonChoiceQuestionUIController::NewPlayState() const
{
    return std::make_shared<PersonChoiceQuestionCondition>();
}

void PersonChoiceQuestionUIController::InitializeLoaded(std::shared_ptr<PersonChoiceQuestionCondition> state)
{
    Initialize(Memory().Load<Type>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).GetOrException(), std::move(state));
}

void PersonChoiceQuestionUIController::Initialize(Type type, std::shared_ptr<PersonChoiceQuestionCondition> state)
{
    kanjiGameType = type;
    playState = std::move(state);
    mode = Mode::KanjiWriteQuestion;
    pqTransactionService = ApplicationComponentManager::Instance().Get<PersonQuestionTransactionService>();
    answerTimerScript.Initialize();
}

// Ties the input lock to the state, so callers that change the state need not touch the lock. A
// state outside the four named here leaves the lock as it was.
void PersonChoiceQuestionUIController::SetCurrenState(State value)
{
    playState->currentState = value;
    // The question takes answers only while it is open.
    if (value == State::AnswerEntry || value == State::WatchedAnswer)
        inputLock.Open();
    else if (value == State::JudgeView || value == State::GotoResult)
        (void)inputLock.Decide();
}

int PersonChoiceQuestionUIController::AnswerSelectionNum() const
{
    return PersonChoiceQuestionStageData::Stage(playState->currentStageNo).AnswerSelectionNum();
}

// ---- questions

void PersonChoiceQuestionUIController::LoadQuestion()
{
    writeQuestionList = pqTransactionService->LoadReadQuestion(kanjiGameType);
    // ResumeCondition comes through here too, so a resumed play takes its question count from the
    // constant and not from the saved condition.
    playState->questionMaxCount = PersonChoiceQuestionCondition::QuestionsPerStage;
}

void PersonChoiceQuestionUIController::SettingQuestionIndex() { playState->DrawQuestion(kanjiGameType, writeQuestionList); }

// The sentence with the answer's ruby group (name and reading) replaced by text (name, or its
// coloured form shown), underlined.
void PersonChoiceQuestionUIController::ShowSentenceWithAnswerArea(const std::u16string& name, const std::u16string& shown)
{
    std::u16string sentence = currentWriteQuestion->KanjiSentence();
    const std::u16string area = currentWriteQuestion->AnswerAreaInKanjiSentence();
    // An empty area would be found at position 0 and put the name in front of the sentence, so it
    // counts as not found. The sentence is then shown unchanged.
    const std::size_t at = area.empty() ? std::u16string::npos : sentence.find(area);
    if (at != std::u16string::npos)
        sentence.replace(at, area.size(), shown);
    SetCurrentSentence(sentence);
    updateSentenceText();
    // The underline gets the plain name, because shown can carry colour tags that are not part of
    // the visible text.
    if (questionUnderLine)
        questionUnderLine->Initialize(name);
}

void PersonChoiceQuestionUIController::SettingQuestion()
{
    // The draw comes first because the base class is then given the drawn index, and the sentence
    // below is built from the question loaded for it.
    SettingQuestionIndex();
    WriteQuestionUIController::SettingQuestion(playState->currentIndex);
    playState->StartQuestion();
    SetCurrentAnswer(PersonChoiceQuestionCondition::BlankAnswer);
    ShowSentenceWithAnswerArea(PersonChoiceQuestionCondition::BlankAnswer, PersonChoiceQuestionCondition::BlankAnswer);
    ShowButtons();
    StartStageTimer(0);
    if (passButtonObject)
        passButtonObject->SetActive(false);
    // AnswerEntry opens the input lock, so it is set once the sentence, buttons and timer belong
    // to the new question. RefreshTimerResetButton has to follow it, as it asks IsQuestionOpen.
    SetCurrenState(State::AnswerEntry);
    SetTitle();
    SetBg();
    SetDescription();
    SetWatchAnswerButton();
    RefreshTimerResetButton();
    PlaySEQuestionStart();
}

void PersonChoiceQuestionUIController::SetTitle()
{
    // Stage 2, question 3 of the yokozuna game reads 歴代横綱2-3.
    if (titleText)
        titleText->SetText(GameName(kanjiGameType) +
            TextFormat::Format(u"{0}-{1}", playState->currentStageNo, playState->questioningCount));
}

void PersonChoiceQuestionUIController::SetDescription()
{
    if (questionDescriptionText && currentWriteQuestion)
        questionDescriptionText->SetText(currentWriteQuestion->Description());
}

bool PersonChoiceQuestionUIController::NextSettingQuestion()
{
    // questioningCount is the number of the question on screen, so reaching the maximum means the
    // last one is done. With a maximum of 10, a count of 9 draws another question and 10 leaves
    // for the result. The return value tells whether a new question was opened.
    if (playState->questioningCount >= playState->questionMaxCount) {
        GameTimerStartOrStop(false);
        GoToResult();
        return false;
    }
    SettingQuestion();
    GameTimerStartOrStop(true);
    return true;
}

// ---- name buttons

bool PersonChoiceQuestionUIController::IsButtonEnabled(int index) const
{
    // The range check uses the stage's number of names, not the number of button widgets: on a
    // stage with 4 names, index 4 is refused even if the scene has a button for it.
    return index >= 0 && index < AnswerSelectionNum() && !playState->choiceButtonDisableIndexList.Contains(index);
}

void PersonChoiceQuestionUIController::ShowButtons()
{
    for (std::size_t i = 0; i < choiceButtons.size(); ++i) {
        const int index = static_cast<int>(i);
        if (i < choiceButtonTexts.size() && choiceButtonTexts[i] && i < playState->choiceNameList.size())
            choiceButtonTexts[i]->SetText(playState->choiceNameList[i]);
        if (!choiceButtons[i])
            continue;
        // On a stage with 4 names the buttons from index 4 up are hidden; a later stage with 6
        // names shows them again.
        choiceButtons[i]->gameObject().SetActive(index < AnswerSelectionNum());
        // Taken from the list in playState and not from the widget, so a resumed question shows
        // the same names ruled out.
        choiceButtons[i]->SetInteractable(IsButtonEnabled(index));
        if (i < choiceCrossMarks.size() && choiceCrossMarks[i])
            choiceCrossMarks[i]->SetActive(false);
    }
}

void PersonChoiceQuestionUIController::DisableButton(int index)
{
    // The index goes into the play state once, however often it is disabled, and also when there
    // is no widget for it.
    if (!playState->choiceButtonDisableIndexList.Contains(index))
        playState->choiceButtonDisableIndexList.Add(index);
    if (index >= 0 && static_cast<std::size_t>(index) < choiceButtons.size() && choiceButtons[index])
        choiceButtons[index]->SetInteractable(false);
}

void PersonChoiceQuestionUIController::OnClickChoiceButton(int index)
{
    if (inputLock.IsDecided() || !IsButtonEnabled(index) || !currentWriteQuestion)
        return;
    currentSelectIndex = index;
    const std::u16string name = playState->choiceNameList[static_cast<std::size_t>(index)];
    // IsRightAnswer takes no argument, so the tapped name has to be stored as the current answer
    // before it is asked.
    SetCurrentAnswer(name);
    const bool right = IsRightAnswer();
    // While the question is open, a right name stops the timer and goes through the judging
    // routine, and a wrong one is handled as a miss.
    if (currenState() == State::AnswerEntry) {
        if (right) {
            GameTimerStartOrStop(false);
            if (timerResetButton)
                timerResetButton->SetInteractable(false);
            SetCurrentSentence(SentenceWith(name));
            updateSentenceText();
            StartRoutineRightAnswer();
        } else {
            ShowSentenceWithAnswerArea(name, TextFormat::Format(u"<color=red>{0}</color>", name));
            OnWrongChoice(index);
        }
        return;
    }
    // Here the answer has already been shown, so the tap only confirms it: the judging routine is
    // skipped, the answer is listed and play moves on. The lock closed here opens again when the
    // next question enters AnswerEntry. A wrong name is just shown in red.
    if (right) {
        (void)inputLock.Decide();
        ChoiceAnswerTimer::PlaySound("se_seikai");
        addQuestionAnswerList();
        NextSettingQuestion();
    } else {
        SetCurrentSentence(SentenceWith(TextFormat::Format(u"<color=red>{0}</color>", name)));
        updateSentenceText();
    }
}

// The miss is recorded at the tap, so a suspend during the wait keeps it; the wait only shows it.
void PersonChoiceQuestionUIController::OnWrongChoice(int index)
{
    GameTimerStartOrStop(false);
    // The hint flag doubles as the record of a first miss, so it has to be read before it is set
    // below.
    const bool firstMiss = !currentUseHint();
    if (firstMiss) {
        SetCurrentUseHint(true);
        DisableButton(index);
        ThinButtons();
    } else {
        // Showing the answer can open the lock through the WatchedAnswer state, so the lock is
        // closed after this branch and not before it; otherwise taps would get in during the wait.
        OnClickWatchAnswerButton();
    }
    (void)inputLock.Decide();
    const auto cross = static_cast<std::size_t>(index);
    if (cross < choiceCrossMarks.size() && choiceCrossMarks[cross])
        choiceCrossMarks[cross]->SetActive(true);
    ChoiceAnswerTimer::PlaySound("se_mistake");
    RefreshTimerResetButton();
    WaitAction(WrongChoiceSeconds, [this, cross, firstMiss] {
        if (cross < choiceCrossMarks.size() && choiceCrossMarks[cross])
            choiceCrossMarks[cross]->SetActive(false);
        // The lock opens before the refresh, because the refill button's state depends on it.
        inputLock.Open();
        RefreshTimerResetButton();
        // After a second miss the answer is on show, so the timer stays stopped.
        if (firstMiss)
            GameTimerStartOrStop(true);
        SetWatchAnswerButton();
    });
}

void PersonChoiceQuestionUIController::ThinButtons()
{
    // On a stage with 6 names, keep is 3: the tapped name is already disabled, leaving 5, so two
    // more go. With 4 names keep is 2 and one more goes.
    const int keep = AnswerSelectionNum() / 2;
    const auto enabled = [this] {
        int count = 0;
        for (int i = 0; i < AnswerSelectionNum(); ++i)
            count += IsButtonEnabled(i) ? 1 : 0;
        return count;
    };
    // Each pass disables one enabled button, so the loop ends. While more than keep are enabled
    // there is a wrong one left to draw, since only the right one is excluded.
    while (enabled() > keep)
        DisableButton(BoundedDraw::Index(AnswerSelectionNum(),
            [this](int i) { return IsButtonEnabled(i) && i != playState->rightAnswerChoiceIndex; }, "name buttons"));
}

// ---- the answer shown, the timer

void PersonChoiceQuestionUIController::ConditionWatchedAnswer()
{
    playState->WatchedAnswer();
    // Leaves the right name as the one button that can be tapped, so the player moves on by
    // choosing it.
    for (int i = 0; i < AnswerSelectionNum(); ++i)
        if (i != playState->rightAnswerChoiceIndex)
            DisableButton(i);
    if (passButtonObject)
        passButtonObject->SetActive(true);
    GameTimerStartOrStop(false);
    if (timerResetButton)
        timerResetButton->SetInteractable(false);
}

// The lock check belongs to the player's tap. Update and OnWrongChoice call
// OnClickWatchAnswerButton directly, having passed a check of their own.
void PersonChoiceQuestionUIController::OnClickAnswerButton()
{
    if (!inputLock.IsDecided())
        OnClickWatchAnswerButton();
}

// passTime is the part of the limit already used: 0 for a new question, the saved time on resume.
// A play saved 12 seconds into a 20-second question goes on with 8 left.
void PersonChoiceQuestionUIController::StartStageTimer(float passTime)
{
    ChoiceAnswerTimer::Restart(
        answerTimerScript, PersonChoiceQuestionStageData::Stage(playState->currentStageNo).TimeLimit(), passTime);
}

void PersonChoiceQuestionUIController::GameTimerStartOrStop(bool isStart)
{
    ChoiceAnswerTimer::StartOrStop(answerTimerScript, isStart);
}

void PersonChoiceQuestionUIController::Update()
{
    // A decided lock also holds the clock back, so the time cannot run out while a judgement or a
    // wrong mark is on screen.
    if (!answerTimerScript.IsAnswerTimerStarted() || currenState() != State::AnswerEntry || inputLock.IsDecided())
        return;
    // Works on questionPassTime in the play state, the same field from which ResumeCondition
    // restarts the timer.
    if (!ChoiceAnswerTimer::Tick(answerTimerScript, playState->questionPassTime))
        return;
    GameLog::Log(u"制限時間終了");
    ChoiceAnswerTimer::PlaySound("se_pass");
    OnClickWatchAnswerButton();
}

bool PersonChoiceQuestionUIController::IsQuestionOpen() const
{
    return currenState() == State::AnswerEntry && !inputLock.IsDecided();
}

void PersonChoiceQuestionUIController::OnClickTimerButton()
{
    if (ChoiceAnswerTimer::Refill(answerTimerScript, playState->questionPassTime, IsQuestionOpen()))
        RefreshTimerResetButton();
}

void PersonChoiceQuestionUIController::RefreshTimerResetButton()
{
    ChoiceAnswerTimer::RefreshRefillButton(timerResetButton.get(), timerButtonCoinText.get(), IsQuestionOpen());
}

void PersonChoiceQuestionUIController::OnEndLoading()
{
    // The first question's timer waits for the end of loading; later ones are started by
    // NextSettingQuestion. A resumed play can arrive here in another state, such as WatchedAnswer,
    // where the timer has to stay still.
    if (currenState() == State::AnswerEntry)
        GameTimerStartOrStop(true);
}

// ---- resume, result, leaving

void PersonChoiceQuestionUIController::ResumeCondition(std::shared_ptr<PersonChoiceQuestionCondition> saved)
{
    // The saved state has to be in place before LoadQuestion, which writes the question count into
    // it.
    playState = std::move(saved);
    LoadQuestion();
    const SavedEntry entry = ShowQuestionAsSaved(playState->currentIndex);
    updateSentenceText();
    // With the answer already shown, the underline is sized for the right name; otherwise for the
    // answer as saved.
    if (questionUnderLine && currentWriteQuestion)
        questionUnderLine->Initialize(playState->currentWatchAnswer ? currentWriteQuestion->KanjiString() : entry.answer);
    ShowButtons();
    if (passButtonObject)
        passButtonObject->SetActive(entry.state == State::WatchedAnswer);
    StartStageTimer(playState->questionPassTime);
    SetTitle();
    SetBg();
    SetDescription();
    SetWatchAnswerButton();
    // GoToResult sets this state and finishes the stage itself, so only the handover is repeated.
    // Calling GoToResult again would run FinishStage a second time.
    if (entry.state == State::GotoResult) {
        HandOverToResult();
        return;
    }
    // A play saved in JudgeView had its question judged but not left, so it is completed and the
    // next one follows. In other states the question is reopened as saved.
    ResumePastJudgement::Resume(entry.state == State::JudgeView, inputLock,
        {.reopenQuestion = [this, state = entry.state] { SetCurrenState(state); },
            .finishQuestion = [this] { FinishJudgedQuestion(); },
            .nextQuestion = [this] { NextSettingQuestion(); }});
    RefreshTimerResetButton();
}

// A judged question counts its right answer once; the time is the timer's, as saved.
void PersonChoiceQuestionUIController::FinishJudgedQuestion()
{
    const int index = playState->currentIndex;
    // The save may have caught the judgement before or after either step, so each is checked by
    // itself: the history by question index, the answer list by length. On question 3 with 2
    // answers listed the third is added; with 3 listed nothing is.
    if (!playState->answerHistoryList.Exists([index](const auto& entry) { return entry.index == index; }))
        playState->RightedAnswer(0);
    if (playState->questionAnswers.Count() < playState->questioningCount)
        addQuestionAnswerList();
}

void PersonChoiceQuestionUIController::GoToResult()
{
    // Also closes the input lock, so no tap is taken while the result scene loads.
    SetCurrenState(State::GotoResult);
    playState->FinishStage();
    HandOverToResult();
}

void PersonChoiceQuestionUIController::HandOverToResult()
{
    Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, kanjiGameType);
    // Stored as a shared pointer, so the result binding goes on with this same object.
    Memory().Save(Keys::PersonChoice::QUESTION_CONDITION, playState);
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scenes::Type::KanjiGameResult, SceneTransitionManager::TransitionType::Type::Right);
}

void PersonChoiceQuestionUIController::ReturnMenu()
{
    // Leaving for the menu gives up the continue data of this game type.
    pqTransactionService->DeleteContinueCondition(kanjiGameType);
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        Scenes::Type::KanjiGameTopMenu, SceneTransitionManager::TransitionType::Type::Left);
    AnalyticsUtility::ReportLevelQuitForKanjiGame(static_cast<int>(Scenes::Type::PersonChoiceQuestion),
        static_cast<int>(kanjiGameType), playState->currentStageNo, playState->questioningCount, -1);
}

void PersonChoiceQuestionUIController::ReturnTo(Scenes::Type prevSceneType)
{
    // Unlike ReturnMenu, this keeps the continue data and reports no quit.
    SceneTransitionManager::Instance().LoadAsyncAdditive(prevSceneType, SceneTransitionManager::TransitionType::Type::Left);
}

void PersonChoiceQuestionUIController::OnAppPause(bool pause)
{
    // A pause can arrive before Initialize has set the service.
    if (!pqTransactionService)
        return;
    if (pause) {
        GameLog::Log(u"Pause!!!");
        pqTransactionService->SaveCondition(kanjiGameType, playState);
        savedOnPause = true;
    } else {
        GameLog::Log(u"Resume!!!");
        // The suspend data is deleted only if a pause here saved it. A resume call with no pause
        // before it therefore leaves an existing suspend file alone, and the exchange clears the
        // flag for the next round.
        if (std::exchange(savedOnPause, false))
            pqTransactionService->DeleteCondition(kanjiGameType);
    }
}

} // namespace game
