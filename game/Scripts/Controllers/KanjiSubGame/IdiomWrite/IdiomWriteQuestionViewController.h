#pragma once
// The question screen of an idiom writing game (scenes 441 and 443): the idiom with its blanks, its
// reading and meaning, the handwriting pad and one "答え"/"パス" button. Each recognition is checked
// against the current blank at once; all blanks right scores the question (20 points, and a bonus of
// 20 when every character was blank); after "答え" the question counts as wrong, written out or
// passed. Five questions a stage, then the result screen. A question once complete takes no more
// input until the next one is shown, and a suspend resumes it as it was saved: a judged question
// goes on past its judgement, a shown answer stays shown.
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteGames.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/CustomBehaviour.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"
#include "Views/Buttons/PressGuard.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class FreeHand;
class LineColorController;
class UnderLineController;

template <class Condition>
class IdiomWriteQuestionViewController : public CustomBehaviour {
public:
    using Screens = IdiomWriteScreens<Condition>;
    using Manager = typename Screens::Manager;
    using Phase = typename Condition::Phase;
    using AnswerType = typename Condition::AnswerType;

    engine::Ref<engine::Text> titleText;
    engine::Ref<FreeHand> freeHand;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::GameObject> questionReadObject;
    engine::Ref<engine::Text> questionReadText;
    engine::Ref<UnderLineController> questionUnderLine;
    engine::Ref<engine::Button> watchAnswerButton;
    engine::Ref<engine::Text> watchAnswerButtonText;
    engine::Ref<LineColorController> lineColor;
    engine::Ref<engine::Text> addPointText;
    engine::Ref<engine::Animator> addPointAnimator;
    engine::Ref<engine::GameObject> rightAnswerView;
    engine::Template freeHandPopupTemplate;
    engine::Ref<engine::Text> questionDescriptionText;
    // Lies over the pad and the buttons while a question ends.
    engine::Ref<engine::GameObject> contentMaskView;
    engine::Ref<engine::GameObject> recognizerUnavailableView;

    bool isQuestionPassEnabled = false;
    float maruStartWait = 0.25f;
    float maruImageDispTime = 0.8f;
    float nextQuestionWait = 0.3f;

    // ---- loading
    void Initialize();
    void EndLoadingFunc();

    // ---- handlers
    void OnClickAnswerButton();
    // The scene's answer button: a press at once after the one that turned 答え into パス is not taken.
    void OnPressAnswerButton()
    {
        if (answerButtonGuard.Accept())
            OnClickAnswerButton();
    }
    void OnClickLineColorButton();
    void OnStrokeEndFreeHand(const std::u16string& values);
    void FreeHandClearEventHandler();
    void ReturnToMenuAction();
    void ReturnMenu();
    void OnAppPause(bool isPause) override;

    const std::shared_ptr<Condition>& QuestionCondition() const { return questionCondition; }
    const QuestionInputLock& InputLock() const { return inputLock; }

private:
    void setNextQuestion(bool isStartInit);
    // Shows the question the play state holds, as it stands (a new one or a resumed one).
    void ShowQuestion();
    void ResumeQuestion();
    void SetTitle();
    void UpdateTopbarRightButtonTitle();
    void UpdateQuestionText();
    void QuestionUnderlineUpdate();
    void QuestionCorrectAction();
    void QuestionPassAction();
    void SetIdiomWriteQuestionAnswerRecord(AnswerType answerType);
    void AddPoint(int point);
    engine::Routine CorrectQuestionAction();
    engine::Routine PassNextQuestionAction();
    void NextQuestionStep();
    void finishQuestion();
    void setFinishQuestionAnswerRecord();
    void KanjiGameResumeSave();
    void SetAnalysticsReport();
    void SetCover(bool shown);
    void StartEndOfQuestion(engine::Routine routine);
    void PlaySE(const std::string& name);

    std::unique_ptr<Manager> questionModeDataManager;
    std::shared_ptr<Condition> questionCondition;
    std::shared_ptr<typename Screens::Service> idiomWriteTransactionService;
    QuestionInputLock inputLock;
    PressGuard answerButtonGuard;
    engine::RoutineHandle answerRoutine;
    // A resumed stage whose last question was already judged goes to the result once shown.
    bool isFinishPending = false;
    bool isSavedOnPause = false;
    enum class Leaving { No, ToResult, ToMenu } leaving = Leaving::No;
};

class FourIdiomWriteQuestionViewController final : public IdiomWriteQuestionViewController<FourCharacterIdiomWriteCondition> {
};
class ThreeIdiomWriteQuestionViewController final
    : public IdiomWriteQuestionViewController<ThreeCharacterIdiomWriteCondition> {};

} // namespace game
