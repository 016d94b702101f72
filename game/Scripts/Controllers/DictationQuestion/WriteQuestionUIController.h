#pragma once
// The question screen of the dictation test: one marked-up sentence at a time, answered character by
// character on the handwriting pad. It sets up questions for every category and mode, judges the
// recognised candidates, runs the right-answer views, walks to the next question and ends, leaves or
// suspends the test. Five sub-game screens derive from it and replace its virtual operations.
#include "Commons/Enums.h"
#include "Controllers/Commons/UI/Widgets/BackgroundImageController.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/List.h"
#include "Managers/SceneTransitionManager.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"
#include "Views/Buttons/PressGuard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class DictationQuestionCondition;
class DictationQuestionTransactionService;
class FreeHand;
class LineColorController;
class ReadQuestion;
class ReadQuestionAnswer;
class ReadWriteQuestionService;
class SceneOperatingInstructionController;
class UnderLineController;
class UserReviewDictationQuestion;
class WriteQuestion;
class WriteQuestionAnswer;
class ruby_text;

class WriteQuestionUIController : public CustomBehaviour {
public:
    using Mode = WriteQuestionScreen::Mode;
    using State = WriteQuestionScreen::State;
    enum class EnActionMenuItem { QuestionModeFinish = 0, CallExtApp = 1 };
    using Callback = std::function<void()>;

    static constexpr float RightAnswerMarkSeconds = 0.1f; // right-answer view before its mark
    static constexpr float RightAnswerHoldSeconds = 1.0f; // the mark before the next question
    static constexpr float InputBlockSeconds = 0.2f;
    static constexpr int QuestionDrawLimit = 1000;
    static constexpr int ReviewSetDrawAttempts = 30;

    // The scene's own backgrounds of the write and the read questions (the player's choice wins).
    static constexpr auto WriteBgKey = BackgroundImageController::BGKeyType::bg_color_02;
    static constexpr auto ReadBgKey = BackgroundImageController::BGKeyType::bg_color_01;

    // ---- scene references
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController; // may be absent
    engine::Ref<engine::Text> titleText;
    engine::Ref<FreeHand> freeHand;
    engine::Ref<BackgroundImageController> bgImageController; // the dictation scene's background
    engine::Ref<engine::Image> bgImage; // the plain backdrop of the screens built on this one
    engine::Ref<engine::Text> questionText;
    engine::Ref<ruby_text> ruby;
    engine::Ref<UnderLineController> questionUnderLine;
    engine::Ref<engine::Button> watchAnswerButton;
    engine::Ref<engine::Text> watchAnswerButtonText;
    engine::Ref<engine::Button> hintButton; // may be absent
    engine::Ref<engine::Text> hintButtonText; // may be absent
    engine::Ref<engine::Text> questionDescriptionText; // may be absent
    engine::Ref<LineColorController> lineColor;
    engine::Ref<engine::Text> addPointText;
    engine::Ref<engine::Animator> addPointAnimator;
    engine::Ref<engine::GameObject> rightAnswerView;
    engine::Ref<engine::GameObject> maruImageObject;
    engine::Ref<engine::GameObject> sankakuImageObject; // may be absent
    // Says that handwriting is unavailable when the recogniser did not start (may be absent).
    engine::Ref<engine::GameObject> recognizerUnavailableView;
    engine::Template freeHandPopupTemplate;

    // ---- set-up
    void Initialize(Enums::Category category, Mode mode);
    void Initialize();
    void InitializeStartTime();
    void SetMode(Mode value);
    Mode GetMode() const { return mode; }
    Enums::DictationQuestionMode GetDictationQuestionMode() const;
    const std::shared_ptr<DictationQuestionCondition>& Condition() const { return condition; }
    void SetCondition(std::shared_ptr<DictationQuestionCondition> value) { condition = std::move(value); }

    // ---- play-state properties
    virtual State currenState() const;
    virtual void SetCurrenState(State value);
    virtual std::u16string currentSentence() const;
    virtual void SetCurrentSentence(std::u16string value);
    virtual std::u16string currentAnswer() const;
    virtual void SetCurrentAnswer(std::u16string value);
    virtual int currentAnswerIndex() const;
    virtual void SetCurrentAnswerIndex(int value);
    virtual List<std::shared_ptr<WriteQuestionAnswer>>& writeQuestionAnswers();
    virtual List<std::shared_ptr<ReadQuestionAnswer>>& readQuestionAnswers();
    virtual bool currentUseHint() const;
    virtual void SetCurrentUseHint(bool value);

    // ---- questions
    virtual void LoadQuestion();
    virtual void SettingQuestion();
    virtual void SettingQuestionIndex();
    bool SettingQuestion(int index);
    void SettingQuestion(const std::shared_ptr<WriteQuestion>& question);
    void SettingQuestion(const std::shared_ptr<ReadQuestion>& question);
    void ResumeCondition(std::shared_ptr<DictationQuestionCondition> saved);
    void LoadReviewData(Enums::Category category);
    void SettingReviewQuestion();
    void SettingReviewData();
    void updateSentenceText();
    virtual void SetTitle();
    virtual void SetBg();
    virtual void SetDescription() {}
    void PlaySEQuestionStart();
    const std::shared_ptr<WriteQuestion>& CurrentWriteQuestion() const { return currentWriteQuestion; }
    const std::shared_ptr<ReadQuestion>& CurrentReadQuestion() const { return currentReadQuestion; }

    // ---- answer path
    void OnStrokeEndFreeHand(const std::u16string& values);
    std::u16string GetAnswerOneOrFirstString(const std::u16string& targetStr, int count, bool isInner);
    bool IsRightAnswer();
    bool IsRightWriteAnswerForOne();
    bool IsRightReedAnswerForOne();
    std::u16string currentAnswerOne() const;
    std::u16string currentAnswerSurrogateFiltered() const;
    std::u16string currentAnswerOneSurrogateFiltered() const;
    std::u16string GetKanjiWithColor();
    std::u16string GetYomiWithColor();
    void StartRoutineRightAnswer();
    void StartRoutineRightAnswerOne(Callback callback);
    using engine::Behaviour::StopRoutine;
    void StopRoutine();
    void FreeHandClear();
    virtual void SetWatchAnswerButton();
    virtual void VirtualRightedAnswerProcess() {}
    virtual void ConditionRightedAnswer(float answerTime);
    virtual void AddPoint(int point);
    virtual bool NextSettingQuestion();
    virtual void addQuestionAnswerList();
    void ResetQuestion();
    virtual void FreeHandClearEventHandler();
    virtual void ConditionWatchedAnswer();
    virtual void ConditionUsePass();
    virtual void ConditionUseHint() {}

    // ---- buttons
    // The answer/pass button's press, kept from passing the question the moment 答え turned into パス.
    void OnCkickWatchAnswerButton()
    {
        if (AcceptAnswerButtonPress())
            OnClickWatchAnswerButton();
    }
    bool AcceptAnswerButtonPress() { return answerButtonGuard.Accept(); }
    void OnClickWatchAnswerButton();
    void OnCkickHintButton() { OnClickHintButton(); }
    void OnClickHintButton();
    void InitializeHintButton();
    void SetEnableHintButton(bool isEnable);
    void SetHintButtonText();
    void OnCkickFinishButton();
    // Opens the pen settings; their OK closes them and applies the stored pen to the pad.
    void OnClickLineColorButton();

    // ---- leaving
    virtual void ReturnMenu();
    virtual void ReturnTo(SceneTransitionManager::Scenes::Type prevSceneType);
    virtual void GoToResult();
    // Suspends the test when the app goes to the background and drops the suspend file on return.
    void OnAppPause(bool pause) override;
    // After a resume: a judgement or a hand-over that the pause cut off is carried to its end.
    void CompleteSuspendedStep();

protected:
    void Awake() override;

    std::shared_ptr<DictationQuestionTransactionService> transactionService;
    std::shared_ptr<ReadWriteQuestionService> rwQuestionService;
    std::shared_ptr<DictationQuestionCondition> condition;
    Enums::KanjiGameType kanjiGameType = Enums::KanjiGameType::NormalKakitori;
    Mode mode = Mode::KanjiWriteQuestion;
    List<std::shared_ptr<WriteQuestion>> writeQuestionList;
    List<std::shared_ptr<ReadQuestion>> readQuestionList;
    std::shared_ptr<WriteQuestion> currentWriteQuestion;
    std::shared_ptr<ReadQuestion> currentReadQuestion;
    std::shared_ptr<UserReviewDictationQuestion> userReview;
    std::u16string defaultAnswer = u"○";
    engine::RoutineHandle answerRoutine;
    PressGuard answerButtonGuard;
    bool savedOnPause = false;
    // The right answer being shown: its time, and whether the play state has counted it.
    float judgeAnswerTime = 0;
    bool judgeCounted = false;

    bool IsWriteMode() const { return mode == Mode::KanjiWriteQuestion || mode == Mode::KanjiWriteCheck; }
    bool IsCheckMode() const { return mode == Mode::KanjiWriteCheck || mode == Mode::KanjiReadCheck; }
    bool IsReviewCategory() const;
    // The expected characters of the question on screen, one text element each.
    List<std::u16string> ExpectedCharas();
    // The expected character at the current position, then the question's alternative answer.
    std::vector<std::u16string> AcceptedCharacters();
    // The per-question state of a saved play state as it was before the question is shown again.
    struct SavedEntry {
        std::u16string sentence;
        std::u16string answer;
        State state;
        int answerIndex;
    };
    // Shows the question at index and puts the saved sentence, answer, state and position back.
    SavedEntry ShowQuestionAsSaved(int index);
    // The "+{0}" popup of a point added.
    void ShowAddPoint(int point);
    // The question's KanjiSentence with its placeholders replaced by answer.
    std::u16string SentenceWith(const std::u16string& answer);

private:
    engine::Routine RightAnswerRoutine();
    engine::Routine ResumedJudgementRoutine();
    engine::Routine ResumedHandOverRoutine();
    void CountRightAnswer();
    void SuspendQuestion();
    engine::Routine checkRightAnswerRoutine();
    void ShowSentence();
    void JudgeWriteQuestion(const std::u16string& str);
    void JudgeReadQuestion(const std::u16string& str);
    void CompleteWrittenOutAnswer();
    void JudgeCheck();
    void UnderlineFirstPlaceholder();
    void ShowRightAnswerView(bool shown);
    void ShowRightAnswerMark();
    void PlaySE(const std::string& name);
    void ClearPad();
    std::u16string WithColoredAt(const std::u16string& answer, const std::u16string& str) const;
    bool SameSetOrQuestionAsked(bool sameSet);
    void ApplyReviewData(int entry);
    void ShowRecognizerState();
    void ApplyPenSettings();
    void OpenWriteHalfHowToPage();
};

} // namespace game
