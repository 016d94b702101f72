#pragma once
// Scene 450, writing kanji from a radical: five questions a stage, each a radical's name over three
// to five answer cells; the player writes on the pad one accepted kanji per cell, each kanji once.
// The paid hint fills the current cell; the answer button shows the remaining answers, then passes.
// The screen works on the play state handed in, scores each question into its record and, after the
// stage's last question, hands the play state to the result screen.
//
// A judged question takes no more input (inputLock) and is scored the moment it is judged, so a
// suspend during the waits that follow resumes past it.
#include "Controllers/KanjiSubGame/Common/QuestionInputLock.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/CustomBehaviour.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteModeDataManager.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"
#include "Sprites/Sprite.h"
#include "Views/Buttons/PressGuard.h"
#include "Views/TextWithUnderLineController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class BushuKanjiWriteQuestionTransactionService;
class FreeHand;
class LineColorController;

class BushuNameWriteQuestionViewController final : public CustomBehaviour {
public:
    using Condition = BushuKanjiWriteCondition;
    using AnswerType = BushuKanjiWriteAnswerType;

    static inline const std::u16string GameName = u"部首から書き取り";

    engine::Ref<engine::Text> titleText;
    engine::Ref<FreeHand> freeHand;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Button> watchAnswerButton;
    engine::Ref<engine::Text> watchAnswerButtonText;
    engine::Ref<engine::GameObject> hintButtonObject;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<engine::Text> hintCoinText;
    engine::Ref<engine::GameObject> rightAnswerView;
    engine::Ref<engine::Image> questionMaruImage;
    engine::SpritePtr maruImageSprite;
    engine::SpritePtr triangleImageSprite;
    // Covers the question area while an answer is shown.
    engine::Ref<engine::GameObject> contentMaskView;
    engine::Ref<LineColorController> lineColor;
    std::vector<engine::Ref<engine::GameObject>> answerTextList;
    std::vector<engine::Ref<TextWithUnderLineController>> answerTextScripts;
    engine::Template freeHandPopupTemplate;
    bool isQuestionPassEnabled = false;
    float maruStartWait = 0.25f;
    float maruImageDispTime = 0.8f;
    float nextQuestionWait = 0.3f;
    float passQuestionWait = 0.5f;

    // Takes the play state, readies the screen and sets up the first question (or, resumed after a
    // judged question, the next one).
    void Initialize();
    // The pad's recogniser in kanji mode and its two events.
    void EndLoadingFunc();
    void BushuNameWriteQuestionFirstStarted();

    // ---- input (each does nothing once the question is judged)
    void OnStrokeEndFreeHand(const std::u16string& values);
    void FreeHandClearEventHandler();
    void OnClickAnswerButton();
    // The scene's answer button: a press at once after the one that turned 答え into パス is not taken.
    void OnPressAnswerButton()
    {
        if (answerButtonGuard.Accept())
            OnClickAnswerButton();
    }
    void OnClickHintButton();
    void OnClickLineColorButton();

    // The question line of a radical name: "部首が（name）phrase" for "name_phrase".
    static std::u16string QuestionLine(const std::u16string& bushuName);

    const std::shared_ptr<Condition>& QuestionCondition() const { return questionCondition; }
    const QuestionInputLock& InputLock() const { return inputLock; }

protected:
    void OnAppPause(bool pause) override;

private:
    void setNextQuestion(bool isFirst, bool isResume);
    void ShowQuestion();
    void UpdateQuestionAnswerKanjiDisp();
    void SetTitle();
    void SetAnswerButtonText();
    void InitializeHintButton();
    void SetHintButton(bool interactable, bool isShort);

    void AcceptKanji(const std::u16string& kanji);
    void EvaluateQuestion();
    void QuestionCorrectAction(bool isCompleteCorrect);
    void QuestionPassAction();
    void RecordAnswer(AnswerType answerType);
    engine::Routine CorrectRoutine(bool isCompleteCorrect);
    engine::Routine PassRoutine();
    void NextQuestion();
    void finishQuestion();
    bool IsCurrentQuestionJudged() const;

    static std::u16string ForDisplay(const std::u16string& recognised);
    static void PlaySE(const std::string& name);

    std::unique_ptr<BushuKanjiWriteModeDataManager> questionDataManager;
    std::shared_ptr<Condition> questionCondition;
    std::shared_ptr<BushuKanjiWriteQuestionTransactionService> bushuKanjiWriteTransactionService;
    QuestionInputLock inputLock;
    PressGuard answerButtonGuard;
    engine::RoutineHandle answerRoutine;
    bool isStageFinished = false;
    bool savedOnPause = false;
};

} // namespace game
