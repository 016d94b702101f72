#pragma once
// The question screen of the idiom fill-in game (scene 413): an idiom with blanks, its meaning and
// 5 or 10 single-kanji choices on one of two pages that slide between questions. A tapped choice flies
// to the leftmost open blank and is judged there, a dragged one is judged on the blank it is dropped
// on; one miss narrows the choices, a second miss, "答え"
// or the time-out shows which choices are right, and "パス" gives the question up. Five questions make
// a stage, which goes on to the shared result screen.
//
// The shared parts (title, top-bar button, timer with refill and bonus, judgement marks, input lock)
// are those of the choice quizzes' view. Every input that can score passes the lock, which is closed
// while a choice flies and while a judgement sequence runs.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/AnswerSelectionContentViewController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/QuestionContentViewController.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiModeDataManager.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"

#include <array>
#include <memory>

namespace engine {
class GameObject;
class PointerEventData;
class RectTransform;
} // namespace engine

namespace game {

class FourCharacterIdiomKanjiQuestionTransactionService;

class FourCharacterIdiomKanjiQuestionViewController : public ChoiceQuizView {
public:
    using Condition = FourCharacterIdiomKanjiCondition;
    using Phase = FourKanjiQuestionAnswerPhase;
    using Status = FourKanjiAnswerStatus;
    using Entry = FourCharacterIdiomKanjiResultQuestionData;
    using Selection = Entry::SELECTION_TYPE;
    using AnswerType = Entry::ANSWER_TYPE;

    static constexpr float cScreenBaseWidth = 640.0f;
    static constexpr float selectionMoveDuration = 0.25f;
    static constexpr float pageChangeAnimationDuration = 0.5f;
    // 15 blank patterns of four positions, and for 1 to 4 blanks the first row and the row count.
    static constexpr int answerPatternList[15][4] {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1},
        {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 1, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0},
        {1, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
    static constexpr int answerPatternOffsetList[4][2] {{0, 4}, {4, 6}, {10, 4}, {14, 1}};

    // ---- layout (set by the scene builder)
    std::array<engine::Ref<QuestionContentViewController>, 2> questionContentViewScripts;
    std::array<engine::Ref<engine::RectTransform>, 2> questionContentViewRectTransforms;
    std::array<engine::Ref<AnswerSelectionContentViewController>, 2> selectionContentViewScripts;
    std::array<engine::Ref<engine::RectTransform>, 2> selectionContentViewRectTransforms;
    engine::Ref<engine::GameObject> contentMaskView;
    engine::Ref<engine::GameObject> debugAnswerButton;

    // ---- state
    int currentContentPageIndex = 0;
    int nextContentPageIndex = 1;
    bool isSelectionMoving = false;
    bool isAnswerTimeOver = false;
    bool isMainQuestionPageAnimated = false;
    bool isSubQuestionPageAnimated = false;
    float maruStartWait = 0;
    float maruImageDispTime = 0;
    float nextQuestionWait = 0;
    int answerActionSelectionIndex = -1;
    int answerActionTargetIndex = -1;
    std::unique_ptr<FourCharacterIdiomKanjiModeDataManager> questionModeDataManager;
    std::shared_ptr<Condition> questionCondition;
    std::shared_ptr<FourCharacterIdiomKanjiQuestionTransactionService> transactionService;
    FourIdiomKanjiStageDataManager questionStageDataManager;
    List<std::shared_ptr<FourCharacterIdiom>> fourCharacterQuestionDataList;

    // ---- entry points
    // Takes the play state from the memory store and shows its question (restored when it was suspended).
    void Initialize();
    void OnClickAnswerSelectionButton(int selectedIndex);
    void OnClickTopBarRightButton();
    void OnCliskTimerStopButton();
    void GameTimerStartOrStop(bool isStart);
    void ViewDidLayout();
    void FourIdiomKanjiQuestionFirstStarted() { PlaySE("se_toujyou"); }
    void KanjiGameResumeSave();
    void SetAnalysticsReport();
    // The slide into the scene has ended: a stage whose last question was judged before a suspend
    // goes on to its result now.
    void OnEndLoading();
    // ---- dragging a choice onto a blank (FourCharacterIdiomKanjiQuestionDrag.cpp)
    void OnBeginDragAnswerSelection(int selectedIndex, engine::PointerEventData& eventData);
    void OnDragAnswerSelection(int selectedIndex, engine::PointerEventData& eventData);
    // The choice button's release: a dragged choice is dropped.
    void OnSelectionButtonUp(int selectedIndex);

    void OnCliskDebugAnswerButton() {}
    void TestFourIdiomKanjiQuizResume() {}

    void ChangeOverrideMaruImageVisible(bool visible);
    void SetOverrideMaruImageCircle() { judgementMark = Mark::Maru; }
    void SetOverrideMaruImageTriangle() { judgementMark = Mark::Sankaku; }
    void changeContentViewEnable(bool enable);
    bool checkQuesitonAnswer(const std::u16string& kanji, int blankIndex) const;
    void setFourIdiomKanjiQuestionAnswerType(AnswerType type);
    void recordPlayTime();
    void topbarTitleUpdate();
    void topbarRightButtonTitleUpdate();

    QuestionContentViewController& CurrentQuestionView() const;
    AnswerSelectionContentViewController& CurrentSelectionView() const;
    Entry& CurrentEntry() const;

protected:
    void Update() override;
    void OnAppPause(bool paused) override;

private:
    // ---- question set-up (FourCharacterIdiomKanjiQuestionViewController.cpp)
    void setNextQuestion(int questionNo, bool isStart, bool isRestore);
    void setFourIdiomKanjiQuestionDispData(bool isSamePage, bool isRestore);
    void SetQuestionBlanks(QuestionContentViewController& view, bool isRestore);
    void SetQuestionSelections(AnswerSelectionContentViewController& view, bool isRestore);
    void RestoreQuestionState();
    void RestoreSelection(AnswerSelectionContentViewController& view, int index);
    void PrepareResultEntry(bool isRestore);
    void StartPageSlide();
    void SlidePage(int page, float fromX, float toX);
    void OnCompleteQuestionViewSlide(int page);
    void OnCompleteSelectionViewSlide(int page);
    void ResumePastDecidedQuestion();
    void changeTimerStopButtonDisable(bool disable, bool changeVisible, bool coinEmpty);
    void UpdateTimerStopButton();

    // ---- answers (FourCharacterIdiomKanjiQuestionAnswer.cpp)
    bool TakeInput();
    void ReleaseInput();
    void startAnswerSelectionAutoMove(int selectionIndex, int targetPosition);
    void OnCompleteAnswerSelectionMove();
    // True when the judgement left the question open for more placements.
    bool questionAnswerCheckAction(int selectionIndex, int position);
    void setAnswerIncorrect();
    void setAnswerCorrect();
    void setFourIdiomKanjiQuestionAnswerRecord(AnswerType type);
    void ClearIncorrectBlanks();
    bool IsRightCharacter(int selectionIndex) const;
    void ReturnSelection(int selectionIndex);
    void AnswerSelectionHintAction();
    void IncorrectQuestionAction();
    void IncorrectQuestionResetAction();
    void AnswerTimerTimeupAction();
    void ChangeAnswerSelectionCorrectDisp();
    void ShowRightChoices(bool hideWrong);
    void GoOnAfterQuestion();
    void finishQuestion();
    engine::Routine WaitThen(float seconds, void (FourCharacterIdiomKanjiQuestionViewController::*step)());
    engine::Routine CorrectQuestionAction();
    void StartSequence(engine::Routine routine);

    void DropAnswerSelection(int selectedIndex);

    Mark judgementMark = Mark::Maru;
    int draggingSelectionIndex = -1;
    engine::Vector3 dragOffset;
    engine::RoutineHandle sequenceRoutine;
    bool isResultPending = false;
    bool isStageFinished = false;
};

} // namespace game
