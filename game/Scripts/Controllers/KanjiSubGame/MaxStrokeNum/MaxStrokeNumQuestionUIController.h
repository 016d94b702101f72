#pragma once
// The maximum-stroke-number quiz (scene 417): single kanji on the choice buttons, one of them with the
// stage's stroke count and the others with one stroke fewer; the player taps the one with the most
// strokes. Thirty stages of five questions, four choices up to stage 20 and eight after.
//
// One button beside the choices walks the road after a miss: halve the choices ("二択", "三択",
// "四択"), show the answer ("答え"), go on ("パス"). A wrong tap takes the same road one step: on the
// full set it halves the choices (the tapped one among those put aside), on the halved set it shows
// the answer. The time-out shows the answer.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizUIController.h"
#include "Models/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionCondition.h"
#include "Models/KanjiSubGame/MaxStrokeNum/StrokeNumKanjiStageDataList.h"
#include "Models/KanjiSubGame/MaxStrokeNum/StrokeNumQuestion.h"

namespace game {

class MaxStrokeNumQuestionTransactionService;

class MaxStrokeNumQuestionUIController final : public ChoiceQuizUIController<MaxStrokeNumQuestionCondition> {
public:
    std::u16string GameName() const override { return u"最大画数"; }
    Enums::KanjiGameType GameType() const override { return Enums::KanjiGameType::MaxStrokeNum; }
    Scene GameScene() const override { return Scene::MaxStrokeNumQuestion; }
    const Key& ConditionKey() const override { return Keys::MaxStrokeNum::QUESTION_CONDITION; }
    float TimeLimit() const override { return static_cast<float>(stageData().answerLimitTime); }

    void LoadQuestion() override;
    const StrokeNumKanjiQuestionStageData& stageData() const;
    // The hint/answer button: halve, then show the answer, then go on.
    void OnClickChoicesHalfOrWatchAnswer() { OnClickWatchAnswer(); }
    // The caption of the hint/answer button for a state and a number of choices.
    static std::u16string ChoicesHalfOrWatchAnswerCaption(State state, int choiceCount, const std::u16string& shown);

protected:
    void InitializeQuiz() override;
    void SettingQuestionData() override;
    void ShowQuestion() override;
    void ResumeView() override { SettingQuestionView(); }
    void ShowRightSentence() override {}
    std::u16string AnswerScentence() override { return {}; }
    // The answer shown: every choice shows its stroke count.
    void ShowAnswerScentence() override { ShowChoiceButtonsStrokeNum(true); }
    void SaveCondition() override;
    void DeleteCondition() override;
    void DeleteContinueCondition() override;

    bool IsAnswerOpen(State state) const override
    {
        return state == State::AnswerEntry || state == State::AnswerHalfEntry;
    }
    int ActiveChoiceCount() const override { return stageData().answerSelectionNum; }
    void OnWrongChoice() override;
    void OnAnswerButton() override;
    void OnTimeOver() override;
    void SetWatchAnswerButton() override;

private:
    void HalveChoices(int selectIndex);
    void ShowChoiceButtonsStrokeNum(bool visible);

    std::shared_ptr<MaxStrokeNumQuestionTransactionService> transactionService;
    List<StrokeNumQuestion> strokeNumQuestionList;
};

} // namespace game
