/*
 * Runs the recall of the shown row on one shared condition, which holds the buttons' kanji, the
 * choices made, the points and the state. SettingQuestion draws a new set of buttons and
 * ResumeQuestion shows a kept one; both need Initialize first. A press on a choice fills the next
 * cell, and the last cell leads to CheckAnswer, while the right button can reveal the row through
 * WatchAnswer instead. Both end in FinishWatchedAnswer, after which either shared button goes to
 * the result. Update and OnAppPause then watch for the next screen to take the condition, and the
 * player's totals are counted at that point.
 */
#include "Controllers/DictationQuestion/RememberAnswerEntryViewController.h"

#include "Controllers/DictationQuestion/RememberAnswerCellController.h"
#include "Controllers/DictationQuestion/RememberChoiceButtonCellController.h"
#include "Controllers/DictationQuestion/RememberFirstViewQuestionCellController.h"
#include "Controllers/DictationQuestion/PlayStateHandOver.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/DateTime.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Resources/AudioManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/RememberQuestionData.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"
#include "Routines/Wait.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "UI/Text.h"
#include "Utility/AnalyticsUtility.h"
#include "Utility/AppUtility.h"

namespace game {
namespace {
using SEKey = SEResourcesManager::SEKey::Type;

constexpr char16_t EmptyCell[] = u"○";

std::u16string Coloured(const char16_t* colour, const std::u16string& kanji)
{
    return std::u16string(u"<color=") + colour + u">" + kanji + u"</color>";
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* target = object.get())
        target->SetActive(active);
}
} // namespace

// The condition is shared with the scene controller, so what the methods below write is seen there
// too. Until this has run, OnAppPause returns at once and the other methods must not be called, as
// they use the condition unchecked.
void RememberAnswerEntryViewController::Initialize(std::shared_ptr<DictationQuestionCondition> playState)
{
    condition = std::move(playState);
    transactionService = ApplicationComponentManager::Instance().Get<DictationQuestionTransactionService>();
    SetActive(rightAnswerViewObj, false);
}

RememberAnswerEntryViewController::State RememberAnswerEntryViewController::CurrentState() const
{
    return condition->rememberCurrentState;
}

void RememberAnswerEntryViewController::SetState(State state) { condition->rememberCurrentState = state; }

void RememberAnswerEntryViewController::SettingQuestion()
{
    SettingQuestionData();
    SetView();
    // The button labels and the description are chosen by the state, so it is set before they are
    // written.
    SetState(State::AnswerEntry);
    SetRightButton();
    SetBottomButton();
    SetDescriptionForWatchAnswer();
}

void RememberAnswerEntryViewController::SettingQuestionData()
{
    const int buttonCount = static_cast<int>(rememberChoiceButtonCells.size());
    const int poolSize = static_cast<int>(RememberQuestionData::Kanji.size());
    // The list gets one empty entry per button so that the loops below can write by button index
    // in any order. The index list starts empty because it serves as the list of buttons already
    // taken.
    condition->rememberChoiceKanjiList.assign(static_cast<std::size_t>(buttonCount), u"");
    condition->rememberRightAnswerChoiceIndexList.Clear();
    for (const std::u16string& kanji : condition->rememberKanjiList) {
        const int button =
            AppUtility::RandRangeAppointOmit(0, buttonCount, condition->rememberRightAnswerChoiceIndexList, true);
        condition->rememberChoiceKanjiList[static_cast<std::size_t>(button)] = kanji;
        condition->rememberRightAnswerChoiceIndexList.Add(button);
    }
    // The wrong choices must not repeat a shown kanji, so the pool positions of the row count as
    // used from the start. Each pick is added as well, which keeps the wrong choices different
    // from one another. With 15 buttons and a row of 8, the loop skips 8 buttons and draws 7
    // times.
    List<int> usedPool;
    usedPool.AddRange(condition->rememberKanjiIndexList);
    for (int button = 0; button < buttonCount; ++button) {
        if (condition->rememberRightAnswerChoiceIndexList.Contains(button))
            continue;
        const int index = AppUtility::RandRangeAppointOmit(0, poolSize, usedPool, true);
        usedPool.Add(index);
        condition->rememberChoiceKanjiList[static_cast<std::size_t>(button)] =
            RememberQuestionData::Kanji.substr(static_cast<std::size_t>(index), 1);
    }
}

// Nothing is drawn here: the buttons' kanji and the choices made come from the kept condition, and
// SetView rebuilds the screen from them.
void RememberAnswerEntryViewController::ResumeQuestion()
{
    SetView();
    SetRightButton();
    SetBottomButton();
    SetDescriptionForWatchAnswer();
}

void RememberAnswerEntryViewController::SetView()
{
    const List<std::u16string>& chosen = condition->rememberCurrentAnswerList;
    for (std::size_t i = 0; i < rememberAnswerCells.size(); ++i) {
        const int place = static_cast<int>(i);
        // With three kanji chosen, places 0 to 2 show them and place 3 onwards shows the empty
        // mark.
        rememberAnswerCells[i]->SetText(place < chosen.Count() ? chosen[place] : EmptyCell);
    }
    UpdateAnswerCellUnderLine();
    // A question that was already finished is brought back by running its ending again. The stored
    // flag tells a revealed row from an answered one, and running CheckAnswer twice is harmless
    // because it starts its points from zero. The early return keeps the choice panel hidden, as
    // the ending has just swapped it for the row.
    if (CurrentState() == State::WatchedAnswer) {
        if (condition->rememberUseWatchAnswer)
            WatchAnswer();
        else
            CheckAnswer();
        return;
    }
    for (std::size_t i = 0; i < rememberChoiceButtonCells.size(); ++i) {
        RememberChoiceButtonCellController& cell = *rememberChoiceButtonCells[i];
        cell.SetText(condition->rememberChoiceKanjiList[i]);
        cell.SetInteractable(!condition->rememberCurrentChoicedIndexList.Contains(static_cast<int>(i)));
    }
    SetActive(choiceButtonPanel, true);
    SetActive(questionCellPanel, false);
}

void RememberAnswerEntryViewController::OnClickChoiceButton(int index)
{
    // The state check ignores presses once the answer is shown, and the checks below drop an index
    // out of range or a button already used, so a kanji cannot be entered twice by the same
    // button.
    if (CurrentState() != State::AnswerEntry || hasMovedOn)
        return;
    if (index < 0 || index >= static_cast<int>(rememberChoiceButtonCells.size()) ||
        condition->rememberCurrentChoicedIndexList.Contains(index))
        return;
    RememberChoiceButtonCellController& cell = *rememberChoiceButtonCells[static_cast<std::size_t>(index)];
    // The button's index is kept beside its kanji so that SetView can disable the same buttons
    // after a resume.
    condition->rememberCurrentChoicedIndexList.Add(index);
    SetAnswerKanji(cell.Kanji());
    cell.SetInteractable(false);
}

void RememberAnswerEntryViewController::SetAnswerKanji(const std::u16string& kanji)
{
    condition->rememberCurrentAnswerList.Add(kanji);
    const int place = condition->rememberCurrentAnswerIndex;
    rememberAnswerCells[static_cast<std::size_t>(place)]->SetText(kanji);
    // The index moves on while a further cell exists. With eight cells, place 6 gives 7 < 8 and
    // moves to 7; place 7 gives 8 < 8, which is false, so the row is full and gets checked.
    if (place + 1 < static_cast<int>(rememberAnswerCells.size())) {
        condition->rememberCurrentAnswerIndex = place + 1;
        UpdateAnswerCellUnderLine();
        return;
    }
    for (int i = 0; i < static_cast<int>(rememberAnswerCells.size()); ++i)
        SetEnableAnswerCellUnderLine(i, false);
    // The check comes before the routine, which picks its mark and sound from the points and the
    // flag set here.
    CheckAnswer();
    StartRoutine(AnswerRoutine());
}

// Scores the row place by place and colours the cells. For a row of eight with six kanji in place
// and two swapped, the points are 6 * 10 + 2 * 2 = 64 and the right answer count is 6, since a
// kanji in another place earns points but no count.
void RememberAnswerEntryViewController::CheckAnswer()
{
    isAllRightAnswer = true;
    condition->rememberPoint = 0;
    condition->rememberRightAnswerCount = 0;
    const List<std::u16string>& shown = condition->rememberKanjiList;
    const List<std::u16string>& chosen = condition->rememberCurrentAnswerList;
    for (int i = 0; i < shown.Count() && i < static_cast<int>(rememberAnswerCells.size()); ++i) {
        // A place without a choice is compared as empty text, so a short answer list is not read
        // past its end.
        const std::u16string kanji = i < chosen.Count() ? chosen[i] : u"";
        RememberAnswerCellController& cell = *rememberAnswerCells[static_cast<std::size_t>(i)];
        if (kanji == shown[i]) {
            condition->rememberPoint += RightPlacePoint;
            condition->rememberRightAnswerCount += 1;
            cell.SetText(kanji);
            continue;
        }
        isAllRightAnswer = false;
        if (shown.Contains(kanji)) {
            condition->rememberPoint += OtherPlacePoint;
            cell.SetText(Coloured(u"blue", kanji));
        } else {
            cell.SetText(Coloured(u"red", kanji));
        }
    }
    GameLog::Log(u"rememberPoint={0}", condition->rememberPoint);
    GameLog::Log(u"rememberRightAnswerCount={0}", condition->rememberRightAnswerCount);
    FinishWatchedAnswer();
}

// Reveals the whole row in red and leaves the points and the right answer count as they are;
// CheckAnswer is not involved.
void RememberAnswerEntryViewController::WatchAnswer()
{
    const List<std::u16string>& shown = condition->rememberKanjiList;
    for (int i = 0; i < shown.Count() && i < static_cast<int>(rememberAnswerCells.size()); ++i) {
        rememberAnswerCells[static_cast<std::size_t>(i)]->SetText(Coloured(u"red", shown[i]));
        SetEnableAnswerCellUnderLine(i, false);
    }
    FinishWatchedAnswer();
}

// The common ending of a checked and a revealed row. The state is set before the labels because
// they read it.
void RememberAnswerEntryViewController::FinishWatchedAnswer()
{
    SetQuestionCellList();
    SetState(State::WatchedAnswer);
    SetRightButton();
    SetBottomButton();
    SetDescriptionForWatchAnswer();
}

void RememberAnswerEntryViewController::ClickRightButton()
{
    if (CurrentState() == State::WatchedAnswer) {
        GoToTotalResult();
        return;
    }
    // The flag is stored in the condition so that a resume shows the revealed row again instead of
    // checking the unfinished answer.
    condition->rememberUseWatchAnswer = true;
    WatchAnswer();
}

void RememberAnswerEntryViewController::ClickBottomButton()
{
    if (CurrentState() == State::WatchedAnswer) {
        GoToTotalResult();
        return;
    }
    // Starting over drops the answers, the used buttons and the current place together; they
    // describe the same progress and must agree. The kanji on the buttons stay where they are, and
    // SetView enables the buttons again.
    condition->rememberCurrentAnswerList.Clear();
    condition->rememberCurrentChoicedIndexList.Clear();
    condition->rememberCurrentAnswerIndex = 0;
    SetView();
}

void RememberAnswerEntryViewController::GoToTotalResult()
{
    // The exchange sets the flag and tells whether it was set before, so a second press on either
    // button ends here.
    if (std::exchange(hasMovedOn, true))
        return;
    // The diagnosis comes before the hand-over, so the result screen is loaded with a diagnosed
    // condition in the memory storage.
    condition->Diagnose();
    ApplicationMemoryStorageManager::Instance().Save(Keys::Question::DICTATION_QUESTION_CONDITION, condition);
    SceneTransitionManager::Instance().LoadAsyncAdditive(SceneTransitionManager::Scenes::Type::WriteQuestionResult,
        SceneTransitionManager::TransitionType::Type::Right);
    AnalyticsUtility::ReportTutorialStep(17);
}

void RememberAnswerEntryViewController::Update() { CountTestWhenTaken(); }

void RememberAnswerEntryViewController::CountTestWhenTaken()
{
    // Called from Update and from a pause, so isCounted keeps the totals from being added twice.
    // Having moved on is not enough: the next screen must also have finished loading.
    if (hasMovedOn && !isCounted && IsHandOverTaken(*this)) {
        isCounted = true;
        UpdateUserStatus();
    }
}

void RememberAnswerEntryViewController::UpdateUserStatus()
{
    auto service = ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    const std::shared_ptr<UserDictationQuestionStatus> status = service->LoadUserDictationQuestionStatus();
    // The diagnosis count rises for the total test alone, while the question and right answer
    // totals grow for any category.
    if (condition->category == Enums::Category::TotalQuestion)
        status->SetDiagnoseCount(status->DiagnoseCount() + 1);
    status->SetTotalizerQuestionCount(status->TotalizerQuestionCount() + condition->TotalQuestionCount());
    status->SetTotalizerRightAnswerCount(status->TotalizerRightAnswerCount() + condition->TotalRightAnswerCount());
    status->SetUpdateTime(DateTime::Now());
    service->SaveUserStatus(status);
}

void RememberAnswerEntryViewController::SetQuestionCellList()
{
    SetActive(choiceButtonPanel, false);
    SetActive(questionCellPanel, true);
    const List<std::u16string>& shown = condition->rememberKanjiList;
    // The loop stops at the shorter of the row and the cells, so neither is read past its end.
    for (int i = 0; i < shown.Count() && i < static_cast<int>(questionCells.size()); ++i)
        questionCells[static_cast<std::size_t>(i)]->SetText(shown[i]);
}

void RememberAnswerEntryViewController::SetEnableAnswerCellUnderLine(int index, bool value)
{
    if (index >= 0 && index < static_cast<int>(rememberAnswerCells.size()))
        rememberAnswerCells[static_cast<std::size_t>(index)]->SetEnableUnderLine(value);
}

void RememberAnswerEntryViewController::UpdateAnswerCellUnderLine()
{
    // Going through all cells moves the underline: the current place gets it and the others lose
    // it.
    for (int i = 0; i < static_cast<int>(rememberAnswerCells.size()); ++i)
        SetEnableAnswerCellUnderLine(i, i == condition->rememberCurrentAnswerIndex);
}

void RememberAnswerEntryViewController::SetRightButton()
{
    if (rightButtonText)
        rightButtonText->SetText(CurrentState() == State::AnswerEntry ? u"答え" : u"次へ");
}

void RememberAnswerEntryViewController::SetBottomButton()
{
    if (bottomButtonText)
        bottomButtonText->SetText(CurrentState() == State::AnswerEntry ? u"消す（最初から）" : u"次へ");
}

void RememberAnswerEntryViewController::SetDescriptionForWatchAnswer()
{
    if (!descriptionText)
        return;
    descriptionText->SetText(CurrentState() == State::WatchedAnswer
            ? u"黒：正解　<color=blue>青：文字正解</color>　<color=red>赤：不正解</color>"
            : u"覚えた漢字を、順番どおりに選んでください。");
}

engine::Routine RememberAnswerEntryViewController::AnswerRoutine()
{
    SetActive(rightAnswerViewObj, true);
    // Both marks are hidden first, so at most one is seen. A full row shows maru, some points show
    // sankaku, and zero points show neither. The sound has just two cases, so a partly right row
    // is heard as se_maru too.
    SetActive(maruImageObject, false);
    SetActive(sankakuImageObject, false);
    if (isAllRightAnswer)
        SetActive(maruImageObject, true);
    else if (condition->rememberPoint > 0)
        SetActive(sankakuImageObject, true);
    AudioManager::Instance().PlaySE(condition->rememberPoint > 0 ? SEKey::se_maru : SEKey::se_mistake);
    // The routine gives control back here, and the marks stay up for MarkSeconds before they are
    // hidden.
    co_await engine::Wait::Seconds(MarkSeconds);
    SetActive(maruImageObject, false);
    SetActive(sankakuImageObject, false);
    SetActive(rightAnswerViewObj, false);
}

void RememberAnswerEntryViewController::OnAppPause(bool pause)
{
    if (!condition || !transactionService)
        return; // the display phase keeps nothing
    if (!pause) {
        GameLog::Log(u"Resume!!!");
        // The saved condition is deleted on return only if this screen's own pause stored it, and
        // the exchange makes that happen once per save.
        if (std::exchange(savedOnPause, false))
            transactionService->DeleteCondition();
        return;
    }
    GameLog::Log(u"Pause!!!");
    // The hand-over may have completed since the last Update, so it is looked at again before
    // deciding who saves.
    CountTestWhenTaken();
    if (isCounted)
        return; // the result screen saves the test from now on
    transactionService->SaveCondition(condition, SceneTransitionManager::Scenes::Type::RememberQuestion);
    savedOnPause = true;
}

} // namespace game
