/*
 * Runs the kana-choice question: draws it, deals the chips, judges each tap and keeps the answer
 * timer in step. The play state holds the dealt kana, the disabled chips and the time used, and
 * the buttons are redrawn from it, which is what lets a saved question come back unchanged. Taps,
 * the timer and the refill button respect inputLock, which stays decided while a wrong chip is
 * being shown. The end of the time and a second miss both take the route of the answer button,
 * through OnClickWatchAnswerButton.
 */
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionUIController.h"

#include "Controllers/KanjiSubGame/Common/ChoiceAnswerTimer.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionStageData.h"
#include "UI/Button.h"
#include "Utility/StringUtility.h"

namespace game {
namespace {
using Type = Enums::KanjiGameType;
} // namespace

// Covers the three choice types; another type gives an empty name rather than an error.
std::u16string DifficultReadChoiceQuestionUIController::GameName(Type type)
{
    switch (type) {
    case Type::DifficultReadStationChoice: return u"難読駅名-選択";
    case Type::DifficultReadKanjiChoice: return u"難読漢字-選択";
    case Type::VarietyKanjiChoice: return u"いろんな漢字-選択";
    default: return u"";
    }
}

void DifficultReadChoiceQuestionUIController::Initialize(
    Type type, std::shared_ptr<DifficultReadChoiceQuestionCondition> state)
{
    InitializeGame(type, std::move(state));
    answerTimerScript.Initialize();
    WriteQuestionUIController::Initialize();
}

void DifficultReadChoiceQuestionUIController::ResumeCondition(std::shared_ptr<DifficultReadChoiceQuestionCondition> saved)
{
    const State state = RestoreSavedQuestion(std::move(saved));
    ShowChips();
    if (passButtonObject)
        passButtonObject->SetActive(state == State::WatchedAnswer);
    // Passes the time already used, so a question saved after 4 seconds goes on from 4, where
    // SettingQuestion passes 0 for a fresh one.
    ChoiceAnswerTimer::Restart(answerTimerScript,
        DifficultReadChoiceQuestionStageData::Stage(playState->currentStageNo).TimeLimit(), playState->questionPassTime);
    ResumeFrom(state);
    // Reads currenState(), so it has to follow ResumeFrom.
    RefreshTimerResetButton();
}

void DifficultReadChoiceQuestionUIController::OnEndLoading()
{
    DifficultReadScreen::OnEndLoading();
    // The clock starts after loading, so loading time is not charged to the player. A question
    // resumed with its answer shown keeps the timer stopped.
    if (currenState() == State::AnswerEntry)
        GameTimerStartOrStop(true);
}

// ---- questions

void DifficultReadChoiceQuestionUIController::SettingQuestionIndex()
{
    DifficultReadQuestionDraw::DrawQuestion(readQuestionList, *playState, DifficultReadChoiceQuestionCondition::ChipCount);
    // Deals for the question at currentIndex, so the draw above must come first.
    DifficultReadQuestionDraw::DealChips(*readQuestionList[playState->currentIndex], *playState);
}

void DifficultReadChoiceQuestionUIController::SettingQuestion()
{
    SettingQuestionIndex();
    WriteQuestionUIController::SettingQuestion(playState->currentIndex);
    playState->currentQuestion = currentReadQuestion->Question();
    playState->StartQuestion();
    ShowChips();
    ChoiceAnswerTimer::Restart(
        answerTimerScript, DifficultReadChoiceQuestionStageData::Stage(playState->currentStageNo).TimeLimit(), 0);
    if (passButtonObject)
        passButtonObject->SetActive(false);
    SetTitle();
    SetBg();
    SetDescription();
    SetWatchAnswerButton();
    RefreshTimerResetButton();
    PlaySEQuestionStart();
}

bool DifficultReadChoiceQuestionUIController::NextSettingQuestion()
{
    // With a maximum of 5, the fifth question still runs and the next call, with the count at 5,
    // goes to the result. False tells the caller that no new question was set.
    if (playState->readQuestioningCount >= playState->readQuestionMaxCount) {
        GameTimerStartOrStop(false);
        GoToResult();
        return false;
    }
    SettingQuestion();
    SetCurrenState(State::AnswerEntry);
    SetWatchAnswerButton();
    GameTimerStartOrStop(true);
    return true;
}

void DifficultReadChoiceQuestionUIController::addQuestionAnswerList()
{
    playState->AddQuestionAnswerList(currentReadQuestion);
}

// ---- chips

bool DifficultReadChoiceQuestionUIController::IsAnswerChip(int index) const
{
    return playState->rightAnswerChoiceIndexList.Contains(index);
}

bool DifficultReadChoiceQuestionUIController::IsChipEnabled(int index) const
{
    return !playState->choiceButtonDisableIndexList.Contains(index);
}

// Redraws each button from the play state. A button beyond the dealt kana gets an empty text and
// cannot be tapped: with 8 kana on 10 buttons, indexes 8 and 9 go blank. Null buttons and texts
// are skipped.
void DifficultReadChoiceQuestionUIController::ShowChips()
{
    const auto& kana = playState->choiceKanaList;
    for (std::size_t i = 0; i < choiceButtons.size(); ++i) {
        const char16_t chara = i < kana.size() ? kana[i] : u'\0';
        if (i < choiceButtonTexts.size() && choiceButtonTexts[i])
            choiceButtonTexts[i]->SetText(chara ? std::u16string(1, chara) : u"");
        if (choiceButtons[i])
            choiceButtons[i]->SetInteractable(chara && IsChipEnabled(static_cast<int>(i)));
    }
}

// Can be called twice for the same chip, since the index is added to the list once. The list is
// updated even if the scene has no button for that index.
void DifficultReadChoiceQuestionUIController::DisableChip(int index)
{
    if (IsChipEnabled(index))
        playState->choiceButtonDisableIndexList.Add(index);
    if (index >= 0 && static_cast<std::size_t>(index) < choiceButtons.size() && choiceButtons[index])
        choiceButtons[index]->SetInteractable(false);
}

// Judges one tapped kana in four ways: the reading is complete, it is right so far, it is wrong
// during entry, or it is wrong while the answer is shown. The last case just restores the text and
// counts no miss.
void DifficultReadChoiceQuestionUIController::OnClickChoiceButton(int index)
{
    const auto& kana = playState->choiceKanaList;
    if (index < 0 || static_cast<std::size_t>(index) >= kana.size() || !IsChipEnabled(index) || inputLock.IsDecided())
        return;
    const std::u16string chara(1, kana[static_cast<std::size_t>(index)]);
    const std::u16string before = currentAnswer();
    // The kana is put into the answer provisionally because the checks below judge the current
    // answer; the wrong branches restore it from before.
    SetCurrentAnswer(StringUtility::ChangeStringAt(before, currentAnswerIndex(), chara));
    const bool entry = currenState() == State::AnswerEntry;
    if (IsRightAnswer()) {
        DisableChip(index);
        if (entry) {
            GameTimerStartOrStop(false);
            SetCurrentSentence(SentenceWith(currentAnswer()));
            updateSentenceText();
            StartRoutineRightAnswer();
            RefreshTimerResetButton();
        } else {
            (void)inputLock.Decide();
            // The shown answer has been tapped in to its end, so the next question follows at
            // once, without the right-answer sequence.
            ChoiceAnswerTimer::PlaySound("se_seikai");
            // Must come before NextSettingQuestion, which replaces the current question.
            addQuestionAnswerList();
            NextSettingQuestion();
        }
    } else if (IsRightReedAnswerForOne()) {
        // A used chip stays off, so a kana that occurs twice in the reading needs two chips.
        DisableChip(index);
        SetCurrentSentence(SentenceWith(entry ? currentAnswer() : GetYomiWithColor()));
        StartRoutineRightAnswerOne([this, entry] {
            if (!entry)
                SetCurrentSentence(SentenceWith(GetYomiWithColor()));
            updateSentenceText();
        });
    } else if (entry) {
        SetCurrentAnswer(before);
        // The red kana goes into the displayed sentence alone; the answer itself is already
        // restored and holds no colour tag.
        SetCurrentSentence(SentenceWith(StringUtility::ChangeStringAt(
            before, currentAnswerIndex(), TextFormat::Format(u"<color=red>{0}</color>", chara))));
        updateSentenceText();
        OnWrongChip(index);
    } else {
        SetCurrentAnswer(before);
        SetCurrentSentence(SentenceWith(GetYomiWithColor()));
        updateSentenceText();
    }
}

// The miss is recorded at the tap, so a suspend during the wait keeps it; the wait only shows it.
void DifficultReadChoiceQuestionUIController::OnWrongChip(int index)
{
    GameTimerStartOrStop(false);
    // The hint flag doubles as the mark of an earlier miss. A question whose flag is already set
    // shows its answer at this miss.
    const bool firstMiss = !currentUseHint();
    if (firstMiss) {
        SetCurrentUseHint(true);
        RemoveDummies(index);
    } else {
        OnClickWatchAnswerButton();
    }
    (void)inputLock.Decide();
    if (rightAnswerView)
        rightAnswerView->SetActive(true);
    const auto cross = static_cast<std::size_t>(index);
    if (cross < choiceCrossMarks.size() && choiceCrossMarks[cross])
        choiceCrossMarks[cross]->SetActive(true);
    ChoiceAnswerTimer::PlaySound("se_mistake");
    RefreshTimerResetButton();
    WaitAction(WrongChipSeconds, [this, cross, firstMiss] {
        if (cross < choiceCrossMarks.size() && choiceCrossMarks[cross])
            choiceCrossMarks[cross]->SetActive(false);
        if (rightAnswerView)
            rightAnswerView->SetActive(false);
        inputLock.Open();
        ShowChips();
        RefreshTimerResetButton();
        // After a second miss the answer is on show, so the timer stays stopped.
        if (firstMiss)
            GameTimerStartOrStop(true);
        SetWatchAnswerButton();
    });
}

// Disables dummies until the kana still to enter plus one dummy remain. Take ten chips, a reading
// of 4 and one kana entered: 9 chips are enabled, the tapped dummy leaves 8, and keep is 4 - 1 + 1
// = 4, so four more dummies are drawn and three answer chips and one dummy are left.
void DifficultReadChoiceQuestionUIController::RemoveDummies(int tapped)
{
    // A wrong tap can also hit an answer chip whose kana belongs further on; that chip is still
    // needed and stays enabled.
    if (!IsAnswerChip(tapped))
        DisableChip(tapped);
    const int keep = readQuestionList.Count() > 0 && currentReadQuestion
        ? currentReadQuestion->YomiCharas().Count() - currentAnswerIndex() + 1
        : 1;
    const auto enabled = [this] {
        int count = 0;
        for (int i = 0; i < DifficultReadChoiceQuestionCondition::ChipCount; ++i)
            count += IsChipEnabled(i) ? 1 : 0;
        return count;
    };
    while (enabled() > keep) {
        // The draw needs at least one enabled dummy. That holds as long as the enabled answer
        // chips number no more than keep, because the loop runs only above keep.
        const int dummy = BoundedDraw::Index(DifficultReadChoiceQuestionCondition::ChipCount,
            [this](int i) { return IsChipEnabled(i) && !IsAnswerChip(i); }, "dummy chips");
        DisableChip(dummy);
    }
}

// ---- the answer shown, the timer

void DifficultReadChoiceQuestionUIController::ConditionWatchedAnswer()
{
    playState->WatchedAnswer();
    // The answer chips stay enabled so the player can tap in the reading now shown. The dummies go
    // into the saved list, so a resume shows the same chips.
    for (int i = 0; i < DifficultReadChoiceQuestionCondition::ChipCount; ++i)
        if (!IsAnswerChip(i))
            DisableChip(i);
    if (passButtonObject)
        passButtonObject->SetActive(true);
    GameTimerStartOrStop(false);
    if (timerResetButton)
        timerResetButton->SetInteractable(false);
}

void DifficultReadChoiceQuestionUIController::OnClickAnswerButton()
{
    if (!inputLock.IsDecided())
        OnClickWatchAnswerButton();
}

void DifficultReadChoiceQuestionUIController::GameTimerStartOrStop(bool isStart)
{
    ChoiceAnswerTimer::StartOrStop(answerTimerScript, isStart);
}

void DifficultReadChoiceQuestionUIController::Update()
{
    // Time counts only during entry with the lock open, so the wait after a wrong chip costs
    // nothing.
    if (!answerTimerScript.IsAnswerTimerStarted() || currenState() != State::AnswerEntry || inputLock.IsDecided())
        return;
    // Tick keeps questionPassTime current, the value a resume restarts from, and returns true once
    // the time is up.
    if (!ChoiceAnswerTimer::Tick(answerTimerScript, playState->questionPassTime))
        return;
    GameLog::Log(u"制限時間終了");
    ChoiceAnswerTimer::PlaySound("se_pass");
    OnClickWatchAnswerButton();
}

void DifficultReadChoiceQuestionUIController::OnClickTimerButton()
{
    // Uses the same condition as RefreshTimerResetButton, so the button's look and its effect
    // agree. The redraw follows only when the refill took place.
    if (ChoiceAnswerTimer::Refill(
            answerTimerScript, playState->questionPassTime, currenState() == State::AnswerEntry && !inputLock.IsDecided()))
        RefreshTimerResetButton();
}

void DifficultReadChoiceQuestionUIController::RefreshTimerResetButton()
{
    ChoiceAnswerTimer::RefreshRefillButton(
        timerResetButton.get(), timerButtonCoinText.get(), currenState() == State::AnswerEntry && !inputLock.IsDecided());
}

} // namespace game
