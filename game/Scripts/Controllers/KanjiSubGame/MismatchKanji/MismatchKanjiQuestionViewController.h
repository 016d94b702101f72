#pragma once
// The odd-one-out puzzle's play: five questions of a stage, each a 5 x 5 grid where question n hides n
// targets among look-alikes. Finding every target while answering freely is a clean solve; a wrong
// cell, the time-out or the answer button greys the look-alikes out, after which the remaining
// targets give half credit or the question is passed. The timer with its paid refill, the title, the
// answer button and the bonus popup are the choice quizzes' parts (ChoiceQuizView).
//
// A decided question takes no more input (inputLock) and is in the savable mirror the moment it is
// decided, with its points, bonus, clear count and play time, so a suspend during the waits after it
// resumes on the next question (or the result).
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"
#include "Views/TextWithUnderLineController.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiModeResultData.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionDataManager.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"

#include <memory>
#include <vector>

namespace game {

class MismatchSelectionController;

class MismatchKanjiQuestionViewController final : public ChoiceQuizView {
public:
    using AnswerType = MismatchKanjiAnswerType;
    using Phase = MismatchKanjiQuestionAnswerPhase;

    static constexpr int BaseScore = 20;
    static constexpr float CorrectStartWait = 0.25f;
    static constexpr float CorrectMarkTime = 0.8f;
    static constexpr float CorrectNextWait = 0.3f;
    static constexpr float PassWait = 0.5f;

    // ---- layout
    engine::Ref<engine::Text> questionCommentText;
    std::vector<engine::Ref<TextWithUnderLineController>> answerTextItemList;
    std::vector<engine::Ref<MismatchSelectionController>> selectionControllerScripts;
    engine::Ref<engine::GameObject> contentMaskView;

    std::shared_ptr<MismatchKanjiModeResultData> questionCondition;
    std::shared_ptr<MismatchKanjiQuestionCondition> recordQuestionCondition =
        std::make_shared<MismatchKanjiQuestionCondition>();
    MismatchKanjiQuestionDataManager mismatchQuestionDataManager;

    // ---- the scene controller's steps
    void Initialize();
    // The slide-in has ended: the first question's sound and timer, or the result of a stage whose
    // last question was decided before a suspend.
    void MismatchKanjiQuestionFirstStarted();
    void StopAnswerTimer() { answerTimerScript.stopQuestionAnswerTime(); }

    // ---- input
    void onClickSelectionButton(int index);
    void OnClickTopBarRightButton();
    void OnCliskTimerStopButton();
    void OnClickReturnButton();

    // The slots in use for the current question.
    int AnswerSlotCount() const { return questionCondition ? questionCondition->answerKanjiNum : 0; }

protected:
    void Update() override;
    void OnAppPause(bool paused) override;

private:
    void setNewQuestion(bool isFirstStart);
    void ResumeQuestion();
    void OpenQuestion(bool isFirstStart);
    void SetAllSelectionButtonStatusWithStatusList();
    void mismatchKanjiQuestionOneResultDataInit(int questionNo);
    void questionCommentTextUpdate(int n);
    void topbarTitleUpdate();
    void topbarRightButtonTitleUpdate() { SetWatchAnswerCaption(questionCondition->answerPhase == Phase::enQuestionAnswerDisp); }
    void UpdateTimerButton();
    int GetBonusRate() const;
    void ShowSlots(int filled);
    void ShowAnswer();
    void ShowAnswerPhase();
    void setFakeKanjiSelectionAllDisable();
    void setAnswerCorrect(int index);
    void setAnswerIncorrect(int index);
    void setAnswerTextCurrentPosition(const std::u16string& kanji, bool isCorrect);
    void updateUnderLineAnswerTextPosition();
    AnswerType HalfCreditType(AnswerType below) const;
    // The question is decided as type: scored, its time added, mirrored; then the waits.
    void DecideQuestion(AnswerType type);
    void setMismatchKanjiQuestionAnswerRecord(AnswerType type);
    void recordPlayTime();
    // After a decided question: the next one, or the stage end (held until the slide-in has ended
    // while loading).
    void NextStep(bool whileLoading);
    void finishQuestion();
    void KanjiGameResumeSave();
    void MirrorCells();
    bool IsDecidedEntry() const;

    engine::Routine CorrectQuestionAction();
    engine::Routine PassNextQuestionAction();

    engine::RoutineHandle answerRoutine;
    bool isResultPending = false;
    bool isLoaded = false;
};

} // namespace game
