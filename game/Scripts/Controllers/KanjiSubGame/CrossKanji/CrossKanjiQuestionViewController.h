#pragma once
// The cross-kanji puzzle's stage: five questions, each a hidden centre kanji between two neighbours
// above and left and two below and right, answered with one of eight choices under the answer timer.
// Phases: eight choices; four after the hint or a first miss; the answer shown. Each answer is scored
// into the run's record and mirrored into the savable condition; the stage end hands the in-play data
// to the result screen. A developer browse mode steps through every question without a timer.
//
// Every tap and button goes through inputLock. What a tap decides (the score, the next phase, the
// disabled buttons) is in the in-play data and the condition at once; the screen follows after its
// wait, so a suspend during a wait resumes past a judged question or on the phase it had reached.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiModeResultData.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionDataManager.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class RectTransform;
}

namespace game {

// One of the two pages that slide in turn: the cross's five kanji texts.
struct CrossKanjiQuestionPage {
    engine::Ref<engine::RectTransform> page;
    engine::Ref<engine::Text> answer;
    engine::Ref<engine::Text> up;
    engine::Ref<engine::Text> left;
    engine::Ref<engine::Text> down;
    engine::Ref<engine::Text> right;
};

class CrossKanjiQuestionViewController final : public ChoiceQuizView {
public:
    using Phase = CrossKanjiQuestionAnswerPhase;
    using AnswerType = CrossKanjiAnswerType;

    static constexpr const char16_t* GameName = u"十字漢字クイズ";
    static constexpr const char16_t* cNormalColorTag = u"<color=#303030>";
    static constexpr float PageWidth = 640;
    static constexpr float pageChangeAnimationDuration = 0.5f;
    static constexpr float HintWait = 0.25f;
    static constexpr float MissWait = 1.0f;
    static constexpr float maruStartWait = 0.25f;
    static constexpr float maruImageDispTime = 0.8f;
    static constexpr float nextQuestionWait = 0.3f;
    static constexpr float AnswerShownWait = 0.5f;

    // ---- layout
    engine::Ref<engine::Text> barTitleText;
    engine::Ref<engine::Text> barRightButtonText;
    std::array<CrossKanjiQuestionPage, 2> questionPages;
    // The page shown (or sliding in) and its texts.
    int currentQuestionPageIndex = 0;
    engine::Ref<engine::RectTransform> questionPage;
    engine::Ref<engine::Text> questionAnswerText;
    engine::Ref<engine::Text> questionUpText;
    engine::Ref<engine::Text> questionLeftText;
    engine::Ref<engine::Text> questionDownText;
    engine::Ref<engine::Text> questionRightText;
    engine::Ref<engine::GameObject> debugPrevQuestionButtonObject;
    engine::Ref<engine::GameObject> debugNextQuestionButtonObject;

    bool isDebugDispOn = false;

    // The stage set up from the in-play data (popped from the store), or every question in browse mode.
    void Initialize();
    void CrossKanjiQuestionFirstStarted();
    // The slide-in has ended: a resumed stage whose last question was judged goes on to the result.
    void OnEndLoading();

    void OnClickAnswerSelection(int selectionIndex);
    void OnClickTopBarRightButton();
    void OnCliskTimerStopButton();
    void OnClickDebugPrevQuestion() { StepDebugQuestion(-1); }
    void OnClickDebugNextQuestion() { StepDebugQuestion(1); }
    void ReportLevelQuit() const;

    // ---- state (tests read it)
    const std::shared_ptr<CrossKanjiModeResultData>& InPlay() const { return questionResultData; }
    const std::shared_ptr<CrossKanjiQuestionCondition>& Condition() const { return questionCondition; }
    const CrossKanjiQuestionDispData& Disp() const { return currentDispQuestion; }
    const List<std::u16string>& AnswerSelectionList() const { return answerSelectionList; }
    int CorrectSelectionNo() const { return correctSelectionNo; }
    int CurrentQuestionNo() const { return currentQuestionNo; }
    int TotalQuestionNum() const { return totalQuestionNum; }
    const List<std::int32_t>& DisabledSelections() const { return disableSelectionIndexList; }
    const std::u16string& BonusLabel() const { return bonusLabel; }

protected:
    void Update() override;
    void OnAppPause(bool paused) override;

private:
    // ---- set-up (CrossKanjiQuestionViewController.cpp)
    void crossKanjiQuestionModeStartInit(bool isResume);
    void ResumeQuestion();
    void setNextCrossKanjiQuestion(int questionIndex, bool isFirst, bool isResume);
    void RestoreSavedQuestion(bool isFirst);
    void BuildNewQuestion(bool isFirst);
    void crossKanjiQuestionOneResultDataInit(bool isResume);
    void ShowDisp();
    void ShowSelections();
    void SlidePageIn(int direction);
    void UsePage(int index);
    void SlidePage(engine::RectTransform& page, float fromX, float toX, std::function<void()> onComplete);
    void SetTitle();
    void SetRightButtonText();
    void InitializeTimerStopButton();
    void SaveRetrySnapshot();
    void StepDebugQuestion(int step);
    void SetCentre(const std::u16string& markup);

    // ---- answers (CrossKanjiQuestionViewControllerAnswer.cpp)
    void SetPhase(Phase phase);
    void StartAnswerRoutine(engine::Routine routine);
    void StopAnswerTimer();
    void RecordAnswerTime();
    void ReduceToFourSelections(int missedIndex);
    void ShowAnswerOnly();
    void ApplyDisabledSelections();
    void OpenQuestionAfterHint();
    void OpenAnswerDisplay();
    void setCrossKanjiQuestionAnswerRecord(AnswerType answerType);
    int BonusFor(AnswerType answerType) const;
    void OnTimeOut();
    engine::Routine RightAnswerRoutine(bool hinted);
    engine::Routine AfterWait(float seconds, void (CrossKanjiQuestionViewController::*next)());
    void NextQuestion();
    void finishQuestion();
    void CrossKanjiGameResumeSave();
    CrossKanjiResultQuestionData& CurrentEntry() const { return questionResultData->Entry(currentQuestionNo); }

    std::shared_ptr<CrossKanjiModeResultData> questionResultData;
    std::shared_ptr<CrossKanjiQuestionDataManager> kanjiQuestionDataManager;
    std::shared_ptr<CrossKanjiQuestionCondition> questionCondition = std::make_shared<CrossKanjiQuestionCondition>();
    const CrossKanjiQuestionBody* currentQuestionBodyData = nullptr;
    CrossKanjiQuestionDispData currentDispQuestion;
    List<std::u16string> answerSelectionList;
    List<std::int32_t> disableSelectionIndexList;
    std::u16string bonusLabel;
    int bonusPoints = 0;
    int correctSelectionNo = 0;
    int currentQuestionNo = 0;
    int totalQuestionNum = 0;
    int answerSettingRandomSelectionNum = 7;
    float resumedPassTime = 0;
    bool isResultPending = false;
    bool debugStepBack = false;
    engine::RoutineHandle answerRoutine;
};

} // namespace game
