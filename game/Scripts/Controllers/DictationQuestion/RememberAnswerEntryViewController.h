#pragma once
// The memory question's recall phase: the player rebuilds the shown row from 15 choice buttons (the
// shown kanji at random places among 7 others of the pool); 10 points for each kanji in its place and
// 2 for one shown elsewhere in the row. Then the test is diagnosed and the result screen follows.
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Entities/DictationQuestion/RememberAnswerEntryView.h"
#include "Framework/CustomBehaviour.h"
#include "Routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace game {

class DictationQuestionCondition;
class DictationQuestionTransactionService;
class RememberAnswerCellController;
class RememberChoiceButtonCellController;
class RememberFirstViewQuestionCellController;

class RememberAnswerEntryViewController final : public CustomBehaviour {
public:
    using State = RememberAnswerEntryView::State;
    static constexpr int RightPlacePoint = 10;
    static constexpr int OtherPlacePoint = 2;
    static constexpr float MarkSeconds = 1;

    std::vector<engine::Ref<RememberAnswerCellController>> rememberAnswerCells;
    std::vector<engine::Ref<RememberChoiceButtonCellController>> rememberChoiceButtonCells;
    std::vector<engine::Ref<RememberFirstViewQuestionCellController>> questionCells;
    engine::Ref<engine::GameObject> choiceButtonPanel;
    engine::Ref<engine::GameObject> questionCellPanel;
    engine::Ref<engine::Text> rightButtonText;
    engine::Ref<engine::Text> bottomButtonText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> rightAnswerViewObj;
    engine::Ref<engine::GameObject> maruImageObject;
    engine::Ref<engine::GameObject> sankakuImageObject;

    void Initialize(std::shared_ptr<DictationQuestionCondition> playState);
    void SettingQuestion();
    void SettingQuestionData();
    void ResumeQuestion();
    void SetView();
    void OnClickChoiceButton(int index);
    void SetAnswerKanji(const std::u16string& kanji);
    void CheckAnswer();
    void WatchAnswer();
    void ClickRightButton();
    void ClickBottomButton();
    // Diagnoses the test and moves to the result, exactly once; the test joins the player's totals
    // when the result screen has taken it, so that a pause before resumes the recall uncounted.
    void GoToTotalResult();
    void UpdateUserStatus();
    void SetQuestionCellList();
    void SetEnableAnswerCellUnderLine(int index, bool value);
    void UpdateAnswerCellUnderLine();
    void SetRightButton();
    void SetBottomButton();
    void SetDescriptionForWatchAnswer();

    bool IsAllRightAnswer() const { return isAllRightAnswer; }

protected:
    void Update() override;
    void OnAppPause(bool pause) override;

private:
    engine::Routine AnswerRoutine();
    State CurrentState() const;
    void SetState(State state);
    void FinishWatchedAnswer();
    // The player's totals once the result screen holds the test.
    void CountTestWhenTaken();

    std::shared_ptr<DictationQuestionCondition> condition;
    std::shared_ptr<DictationQuestionTransactionService> transactionService;
    bool isAllRightAnswer = false;
    bool hasMovedOn = false;
    bool isCounted = false;
    bool savedOnPause = false;
};

} // namespace game
