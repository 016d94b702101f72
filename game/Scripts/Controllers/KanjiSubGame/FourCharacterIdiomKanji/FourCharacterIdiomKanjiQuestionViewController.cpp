/*
 * Runs the idiom fill-in from loading to the hand-over to the result. Two pages, each a question
 * view with its choices, take turns: a first or resumed question is written onto the page in view,
 * a later one onto the other page, which then slides in. questionCondition holds the state of play
 * and the views are filled from it, while the entry of the current question keeps what is recorded
 * for it. A fresh question draws its blanks and choices, and a resumed one reuses the stored ones.
 * Input is given back by Initialize when nothing slides, otherwise by the end of the slide.
 */
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiQuestionViewController.h"

#include "Commons/Const.h"
#include "Controllers/KanjiSubGame/Common/ResumePastJudgement.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Framework/Extensions/ListExtensions.h"
#include "Framework/GameLog.h"
#include "Framework/GameRandom.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Services/KanjiSubGame/FourCharacterIdiomKanjiQuestionTransactionService.h"
#include "Tweens/Tween.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace game {
namespace {
using Self = FourCharacterIdiomKanjiQuestionViewController;

// Indexed by page, then by part. The four names differ so that stopping one tween leaves the other
// three running.
constexpr const char* SlideNames[2][2] {
    {"MainQuestionViewSlide", "MainSelectionViewSlide"}, {"SubQuestionViewSlide", "SubSelectionViewSlide"}};
} // namespace

// Follows currentContentPageIndex, which StartPageSlide switches before the tweens have run.
// During a slide this is already the incoming page.
QuestionContentViewController& Self::CurrentQuestionView() const
{
    return *questionContentViewScripts[static_cast<std::size_t>(currentContentPageIndex)];
}

AnswerSelectionContentViewController& Self::CurrentSelectionView() const
{
    return *selectionContentViewScripts[static_cast<std::size_t>(currentContentPageIndex)];
}

// Hands out a mutable reference from a const method, and it follows the current question number:
// after the number moves on, the same call gives another entry. questionCondition must be set
// first, which Initialize does.
Self::Entry& Self::CurrentEntry() const
{
    return questionCondition->GetFourIdiomKanjiQuestionResltData(questionCondition->CurrentQuestionNo());
}

void Self::Initialize()
{
    fourCharacterQuestionDataList = FourCharacterIdioms::Load(FourCharacterIdioms::FourCharacterResourcePath);
    for (int page = 0; page < 2; ++page) {
        questionContentViewScripts[static_cast<std::size_t>(page)]->SetContentPageIndex(page);
        questionContentViewScripts[static_cast<std::size_t>(page)]->QuestionContentViewStartInit();
        selectionContentViewScripts[static_cast<std::size_t>(page)]->SetContentPageIndex(page);
        selectionContentViewScripts[static_cast<std::size_t>(page)]->AnswerSelectionContentViewStartInit();
    }
    questionModeDataManager = std::make_unique<FourCharacterIdiomKanjiModeDataManager>();
    questionModeDataManager->LoadQuestion();
    questionModeDataManager->LoadQuestionConditionData();
    questionCondition = questionModeDataManager->GetFourCharacterIdiomKanjiConditionClass();
    // The loaded value is dropped. Whether to restore is decided below from IsGameResumeMode.
    ApplicationMemoryStorageManager::Instance().PopLoad<bool>(Keys::Common::IS_RESUME);

    answerTimerScript.Initialize();
    answerTimerScript.setKanjiGameAnswerLimitTime(questionCondition->AnswerLimitTime());
    if (debugAnswerButton)
        debugAnswerButton->SetActive(false);
    transactionService = ApplicationComponentManager::Instance().Get<FourCharacterIdiomKanjiQuestionTransactionService>();

    const bool isRestore = questionCondition->IsGameResumeMode();
    if (!isRestore) {
        // Delete comes before save, so that what remains is the record of this new game. A resumed
        // game does neither and keeps its record.
        transactionService->DeleteRetryCondition();
        transactionService->SaveRetryCondition(questionCondition);
    }
    ChangeOverrideMaruImageVisible(false);
    // The entry is looked at on a restore alone. An answer type other than eNoData means the
    // question was already decided, so it must not be opened again.
    const bool wasDecided = isRestore && CurrentEntry().answerType != AnswerType::eNoData;
    if (wasDecided) {
        ResumePastDecidedQuestion();
    } else {
        // isStart is true, so the page in view is filled and nothing slides. No slide end will
        // release the input, hence the release right after.
        setNextQuestion(questionCondition->CurrentQuestionNo(), true, isRestore);
        ReleaseInput();
    }
    topbarTitleUpdate();
    topbarRightButtonTitleUpdate();
}

// A question saved after it was decided (its right-answer display or the pass wait ran) counts as
// answered: its score is in the record already, so the resume goes on to the next question or the result.
void Self::ResumePastDecidedQuestion()
{
    ResumePastJudgement::Resume(true, inputLock,
        {.reopenQuestion = nullptr,
            .finishQuestion = nullptr,
            .nextQuestion = [this] {
                questionCondition->SetIsGameResumeMode(false);
                // Question numbers start at 0: with 10 questions, number 9 gives 9 + 1 >= 10 and
                // the stage is over, while number 8 goes on to 9.
                if (questionCondition->CurrentQuestionNo() + 1 >= questionCondition->AllQuestionNum()) {
                    // The stage is over: its last idiom stays in view until the result slides in.
                    setFourIdiomKanjiQuestionDispData(true, true);
                    // Input is not released on this path. OnEndLoading picks up the flag and
                    // finishes the stage.
                    isResultPending = true;
                    return;
                }
                // The phase leaves the saved state and the number moves on before setNextQuestion,
                // which is handed the new number. With isRestore false it draws a fresh question.
                questionCondition->SetAnswerPhase(Phase::enQuestionAnswerWait);
                questionCondition->SetNextCurrentQuestionNo();
                setNextQuestion(questionCondition->CurrentQuestionNo(), true, false);
                ReleaseInput();
            }});
}

void Self::OnEndLoading()
{
    if (!isResultPending)
        return;
    // Cleared before finishing, so a further call cannot finish the stage a second time.
    isResultPending = false;
    finishQuestion();
}

// The order matters: the display step draws blanks and choices, PrepareResultEntry copies them
// into the entry, and RestoreQuestionState then reads that entry. isStart keeps the page in view
// and leaves out the entrance sound; isRestore keeps the stored question instead of picking one.
void Self::setNextQuestion(int questionNo, bool isStart, bool isRestore)
{
    Condition& condition = *questionCondition;
    if (!isRestore) {
        condition.SetCurrentQuestionNo(questionNo);
        questionModeDataManager->SetFourIdiomKanjiQuestionData(condition.QuizStageNo(), questionNo);
        const int dataIndex = condition.GetQuestionDataCurrentNumberAtAnswerLevel(condition.CurrentAnswerLevel());
        condition.SetQuestionDataNumber(dataIndex);
        condition.SetQuestionString(questionModeDataManager->GetQuestionDataIdiomKanjiString(dataIndex));
        condition.SetAnswerPhase(Phase::enQuestionAnswerWait);
    }
    isSelectionMoving = false;
    setFourIdiomKanjiQuestionDispData(isStart, isRestore);

    // The limit is set before the timer is initialised, and on a restore the time already used
    // goes in before the gauge is drawn, so the gauge opens at the saved point.
    answerTimerScript.setKanjiGameAnswerLimitTime(condition.AnswerLimitTime());
    answerTimerScript.answerTimerStartInit();
    if (isRestore)
        answerTimerScript.SetQuestionAnswerTimeResume(condition.QuestionPassTime());
    answerTimerScript.answerTimeGaugeUpdate();
    PrepareResultEntry(isRestore);
    if (!isStart)
        PlaySE("se_toujyou");
    isAnswerTimeOver = false;
    // Once the answer is shown the timer stays stopped and the refill is not offered.
    if (condition.AnswerPhase() != Phase::enQuestionAnswerDisp)
        answerTimerScript.startQuestionAnswerTime();
    // Reads the answer phase and isAnswerTimeOver, so both must already be settled for this
    // question.
    UpdateTimerStopButton();
    if (isRestore)
        RestoreQuestionState();
    // Cleared last: the resume covers this one question, and those after it start fresh.
    condition.SetIsGameResumeMode(false);
}

void Self::PrepareResultEntry(bool isRestore)
{
    const Condition& condition = *questionCondition;
    Entry& entry = CurrentEntry();
    entry.questionDataIndex = condition.QuestionDataNumber();
    // Shared with the play state again: a save file keeps the two lists apart.
    entry.SetAnswerInfoList(condition.GetQuestionAnswerInfoDataList());
    entry.SetSelectionStringList(condition.GetQuestionSelectionStringListData());
    entry.questionString = condition.QuestionString();
    // RestoreSelection reads this list by choice index, so a saved list is kept only when its
    // length fits. With 8 choices, 8 saved types stay, while an empty list is set up anew.
    if (!isRestore || entry.GetSelectionTypeListDataNum() != condition.AnswerSelectionNum())
        entry.InitSelectionTypeList(condition.AnswerSelectionNum());
}

void Self::setFourIdiomKanjiQuestionDispData(bool isSamePage, bool isRestore)
{
    const int page = isSamePage ? currentContentPageIndex : nextContentPageIndex;
    QuestionContentViewController& view = *questionContentViewScripts[static_cast<std::size_t>(page)];
    const std::u16string& idiom = questionCondition->QuestionString();
    // One UTF-16 unit goes into each box. An idiom shorter than the row leaves the remaining boxes
    // empty, which also wipes what the page showed before.
    for (int i = 0; i < QuestionContentViewController::KanjiNum; ++i)
        view.SetQuestionKanji(i < static_cast<int>(idiom.size()) ? std::u16string(1, idiom[static_cast<std::size_t>(i)]) : u"", i);
    const int dataIndex = questionCondition->QuestionDataNumber();
    view.SetQuestionReadTextString(questionModeDataManager->GetQuestionDataIdiomReadString(dataIndex));
    view.ChangeQuestionReadTextVisible(false);
    view.SetQuestionMeansString(questionModeDataManager->GetQuestionDataIdiomMeanString(dataIndex));
    // Blanks go before choices, because the choices are built from the answers recorded here.
    SetQuestionBlanks(view, isRestore);
    SetQuestionSelections(*selectionContentViewScripts[static_cast<std::size_t>(page)], isRestore);
    if (!isSamePage)
        StartPageSlide();
}

void Self::SetQuestionBlanks(QuestionContentViewController& view, bool isRestore)
{
    Condition& condition = *questionCondition;
    if (!isRestore) {
        const int count = std::clamp(condition.AnswerMojiNum(), 1, 4);
        // The offset table gives, for a number of blanks, the first pattern row and the span to
        // draw from. The drawn row is stored, so a resume shows the same blanks.
        const int row = answerPatternOffsetList[count - 1][0] + GameRandom::Range(0, answerPatternOffsetList[count - 1][1]);
        condition.SetQuestionAnswerPatternNo(row);
        condition.ResetQuestionAnswerInfoList();
        // A 1 in the row makes that position a blank. For the row 0,1,0,1 and the idiom ABCD, the
        // answers B at 1 and D at 3 are added, left to right.
        for (int p = 0; p < 4; ++p)
            if (answerPatternList[row][p] == 1)
                condition.AddQuestionAnswerInfoList(std::u16string(1, condition.QuestionString().at(static_cast<std::size_t>(p))), p);
    }
    // Read back from the condition on both paths, and clamped so that a stored number cannot index
    // outside rows 0 to 14.
    const int row = std::clamp(condition.QuestionAnswerPatternNo(), 0, 14);
    List<int> positions;
    for (int p = 0; p < 4; ++p)
        if (answerPatternList[row][p] == 1)
            positions.Add(p);
    view.SetQuestionMaskImage(positions);
    view.QuestionMaskTextAllClear();
    // Answers were added from left to right, so index 0 is the leftmost blank, the first to be
    // filled.
    if (condition.GetQuestionAnswerInfoDataList().Count() > 0)
        view.ChangeQuestionMaskFrameColor(condition.GetQuestionAnswerPositionNumber(0), true);
}

void Self::SetQuestionSelections(AnswerSelectionContentViewController& view, bool isRestore)
{
    Condition& condition = *questionCondition;
    const int count = condition.AnswerSelectionNum();
    if (!isRestore) {
        const List<std::u16string> answers = condition.GetQuestionAnswerStringListData();
        // Dummies fill up what the answers leave: 8 choices with 2 blanks take 6 dummies. The
        // answers are passed along with the count.
        List<std::u16string> choices = FourCharacterIdiomKanjiModeDataManager::PickupAnswerSelectionDummyKanjiStrings(
            count - condition.AnswerMojiNum(), answers);
        for (const auto& answer : answers)
            choices.Add(answer);
        // The answers were appended behind the dummies, so without the shuffle they would always
        // be the last choices.
        framework::ListExtensions::Shuffle(choices);
        condition.SetQuestionSelectionStrings(choices);
    }
    view.SetAnswerSelectionEnabled(count);
    // Saved choice infos survive a restore when their number fits; otherwise the list is cleared
    // to the current count before the strings are written into it.
    const bool keepsInfos = isRestore && condition.GetQuestionSelectionInfoList().Count() == count;
    if (!keepsInfos)
        condition.ClearQuestionSelectionInfoList(count);
    const List<std::u16string>& choices = condition.GetQuestionSelectionStringListData();
    for (int i = 0; i < count && i < choices.Count(); ++i) {
        view.SetAnswerSelectionKanji(choices[i], i);
        // Pages are reused, so a choice disabled in an earlier question has to be enabled again.
        // RestoreSelection disables the saved ones afterwards.
        view.ChangeAnswerSelectionEnabled(i, true);
        condition.SetQuestionSelectionInfoSelectionString(i, choices[i]);
    }
    view.AnswerSelectionButtonOverrideImageAllClear();
}

// The suspended question as the player left it: placed characters in their blanks, placed choices
// gone, narrowed or shown-answer choices as they were; a miss whose wait was cut off is finished.
void Self::RestoreQuestionState()
{
    Condition& condition = *questionCondition;
    QuestionContentViewController& view = CurrentQuestionView();
    bool hasIncorrect = false;
    for (const auto& info : condition.GetQuestionAnswerInfoDataList()) {
        view.ChangeQuestionMaskFrameColor(info->answerPosition, false);
        if (info->answerStatus == Status::enStatusCorrect)
            view.SetQuestionMaskTextAndVisible(info->answerPosition, info->correctString);
        hasIncorrect = hasIncorrect || info->answerStatus == Status::enStatusIncorrect;
    }
    // An index into the answer list, not a box position, and negative when no blank is open. With
    // blanks at 1 and 3 and the first one filled, index 1 leads to position 3.
    const int open = condition.GetQuestionAnswerMinimumPositionIndex();
    if (open >= 0)
        view.ChangeQuestionMaskFrameColor(condition.GetQuestionAnswerPositionNumber(open), true);
    AnswerSelectionContentViewController& selections = CurrentSelectionView();
    for (int i = 0; i < condition.AnswerSelectionNum(); ++i)
        RestoreSelection(selections, i);
    if (condition.AnswerPhase() == Phase::enQuestionAnswerDisp)
        IncorrectQuestionAction();
    else if (condition.AnswerPhase() == Phase::enQuestionHintAnswerWait && hasIncorrect)
        AnswerSelectionHintAction();
}

void Self::RestoreSelection(AnswerSelectionContentViewController& view, int index)
{
    // Must run after SetQuestionSelections, which enables the choices; types without a case here
    // stay as it left them.
    switch (CurrentEntry().GetSelectionTypeListDataAtIndex(index)) {
    case Selection::eCorrectSelected: view.ChangeAnswerSelectionVisible(index, false); break;
    case Selection::eSelectionDisabled: view.ChangeAnswerSelectionEnabled(index, false); break;
    default: break;
    }
}

// The new page moves from one screen width to the right into place while the old one leaves to the
// left by the same width. Swapping both indexes keeps them opposite, so the next question is again
// written onto the page out of view.
void Self::StartPageSlide()
{
    const int incoming = currentContentPageIndex == 1 ? 0 : 1;
    SlidePage(incoming, cScreenBaseWidth, 0);
    SlidePage(1 - incoming, 0, -cScreenBaseWidth);
    currentContentPageIndex = incoming;
    nextContentPageIndex = 1 - incoming;
}

void Self::SlidePage(int page, float fromX, float toX)
{
    (page == 0 ? isMainQuestionPageAnimated : isSubQuestionPageAnimated) = true;
    const std::size_t at = static_cast<std::size_t>(page);
    const std::array<engine::RectTransform*, 2> rects {
        questionContentViewRectTransforms[at].get(), selectionContentViewRectTransforms[at].get()};
    for (int part = 0; part < 2; ++part) {
        engine::RectTransform* rect = rects[static_cast<std::size_t>(part)];
        if (!rect)
            continue;
        engine::TweenSpec<float> tween;
        tween.from = fromX;
        tween.to = toX;
        tween.seconds = pageChangeAnimationDuration;
        tween.ease = engine::Ease::InOutSine;
        tween.name = SlideNames[page][part];
        tween.onUpdate = [rect](float x) { rect->SetAnchoredPosition({x, rect->anchoredPosition().y}); };
        // The question part clears the page's animation flag and may release the input; the
        // choices part renews the stored button positions.
        tween.onComplete = part == 0 ? std::function<void()>([this, page] { OnCompleteQuestionViewSlide(page); })
                                     : std::function<void()>([this, page] { OnCompleteSelectionViewSlide(page); });
        engine::Tween::Value(*this, tween);
    }
}

void Self::OnCompleteQuestionViewSlide(int page)
{
    engine::Tween::StopByName(SlideNames[page][0]);
    (page == 0 ? isMainQuestionPageAnimated : isSubQuestionPageAnimated) = false;
    // Both pages slide at once, so the first to end finds the other flag still set, and the second
    // one releases the input.
    if (!isMainQuestionPageAnimated && !isSubQuestionPageAnimated)
        ReleaseInput();
}

void Self::OnCompleteSelectionViewSlide(int page)
{
    engine::Tween::StopByName(SlideNames[page][1]);
    // The buttons moved with their page, so their positions are taken once it has come to rest.
    selectionContentViewScripts[static_cast<std::size_t>(page)]->UpdateAnswerSelectionTransformPositionLocalData();
}

void Self::ViewDidLayout() { CurrentSelectionView().UpdateAnswerSelectionTransformPositionLocalData(); }

// The cost turns red when the button is disabled for lack of coins. Disabled for another reason,
// it keeps its plain colour. The second argument is not used.
void Self::changeTimerStopButtonDisable(bool disable, bool, bool coinEmpty)
{
    if (timerResetButton)
        timerResetButton->SetInteractable(!disable);
    if (timerButtonCoinText)
        timerButtonCoinText->SetText(TextFormat::Format(
            disable && coinEmpty ? u"<color=red>{0}</color>" : u"{0}", Const::TimerStopUseCoin));
}

// Usable while the question takes answers with its timer running and the player holds the cost.
void Self::UpdateTimerStopButton()
{
    const bool affordable = CanAfford(Const::TimerStopUseCoin);
    const bool open = questionCondition->AnswerPhase() != Phase::enQuestionAnswerDisp && !isAnswerTimeOver;
    changeTimerStopButtonDisable(!affordable || !open, true, !affordable);
}

void Self::topbarTitleUpdate()
{
    // Both numbers count from 0 and are shown from 1: stage 0, question 4 reads 1-5 after the
    // title.
    if (titleText)
        titleText->SetText(TextFormat::Format(u"{0}{1}-{2}", u"虫食い四字熟語", questionCondition->QuizStageNo() + 1,
            questionCondition->CurrentQuestionNo() + 1));
}

void Self::topbarRightButtonTitleUpdate()
{
    SetWatchAnswerCaption(questionCondition->AnswerPhase() == Phase::enQuestionAnswerDisp);
}

void Self::ChangeOverrideMaruImageVisible(bool visible) { ShowJudgement(visible, visible ? judgementMark : Mark::None); }

void Self::changeContentViewEnable(bool enable)
{
    // The mask is the inverse of the content: it is active while the content is disabled.
    if (contentMaskView)
        contentMaskView->SetActive(!enable);
}

} // namespace game
