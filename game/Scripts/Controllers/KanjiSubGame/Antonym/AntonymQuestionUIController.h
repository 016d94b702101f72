#pragma once
// The antonym pairing quiz (scene 418): three words in the left column and their antonyms, shuffled,
// in the right one; the player draws a line from a cell to a cell of the other column. Three right
// connections answer the question; one wrong connection (its cells crossed for a second), the
// time-out or "答え" shows the answer lines. No hint and no halving: 20 points and 20 times the
// gauge rate a question. Twenty stages of five questions.
//
// The finger's line follows it from the cell it went down on; a line that connects two cells stays
// until the answer lines or the next question, one that connects nothing goes when the finger lifts.
#include "Controllers/KanjiSubGame/Antonym/AntonymAnswerLineController.h"
#include "Controllers/KanjiSubGame/Antonym/AntonymSelectionCellController.h"
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizUIController.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionCondition.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionData.h"

#include <vector>

namespace engine {
class PointerEventData;
}

namespace game {

class AntonymQuestionTransactionService;
class FreeHandLine;

class AntonymQuestionUIController final : public ChoiceQuizUIController<AntonymQuestionCondition> {
public:
    using Cell = AntonymSelectionCellController;

    std::vector<engine::Ref<Cell>> selectionLeftCells;
    std::vector<engine::Ref<Cell>> selectionRightCells;
    engine::Ref<AntonymNotSelectAreaController> antonymNotSelectAreaController;
    engine::Ref<AntonymAnswerLineController> answerLineController;
    engine::Ref<FreeHandLine> freeHandLine;

    std::u16string GameName() const override { return u"対義語結び"; }
    Enums::KanjiGameType GameType() const override { return Enums::KanjiGameType::Antonym; }
    Scene GameScene() const override { return Scene::AntonymQuestion; }
    const Key& ConditionKey() const override { return Keys::Antonym::QUESTION_CONDITION; }
    float TimeLimit() const override { return static_cast<float>(stageData().answerLimitTime); }

    void LoadQuestion() override;
    const AntonymQuestionStageData& stageData() const;

    // ---- the gesture: finger down on a cell, over cells of the other column, up on a cell
    void OnPointerDownEventHandler(Cell& cell);
    void OnPointerDownEventHandler(AntonymNotSelectAreaController& area);
    void OnDragEventHandler(Cell& cell);
    void OnDragEventHandler(AntonymNotSelectAreaController& area);
    void OnPointerUpEventHandler(Cell& cell);
    void OnPointerUpEventHandler(AntonymNotSelectAreaController& area);

    // ---- the finger's line: begun only while a connection can be made; a release that reached no
    // cell and not the area takes its line away
    void FingerDown(engine::PointerEventData& eventData);
    void FingerDrag(engine::PointerEventData& eventData);
    void FingerUp(engine::PointerEventData& eventData);
    void FingerReleased();

    Cell* DownCell() const { return downCell.get(); }

protected:
    void InitializeQuiz() override;
    void SettingQuestionData() override;
    void ShowQuestion() override;
    void ResumeView() override;
    void ShowRightSentence() override { ResetGestureCells(); }
    std::u16string AnswerScentence() override { return {}; }
    // The answer shown: the line from every word to its antonym.
    void ShowAnswerScentence() override { ShowAnswerLine(); }
    void SaveCondition() override;
    void DeleteCondition() override;
    void DeleteContinueCondition() override;
    int ActiveChoiceCount() const override { return 0; }
    void OnAnswerButton() override;

private:
    bool TakesGesture() const;
    bool IsJudged(const Cell& cell) const;
    void CheckConnect();
    void ShowAnswerLine();
    void ShowCurrentAnswerLine();
    void ResetNoJudgeCellColor();
    void ResetColorDragEnterCell();
    void ResetColorDownCell();
    void ResetGestureCells();
    void ClearFingerLines(bool shown);
    void DropOpenStroke();
    engine::Routine IncorrectAnswerRoutine(Cell& left, Cell& right);
    template <class F>
    void ForEachCell(F&& f);

    std::shared_ptr<AntonymQuestionTransactionService> transactionService;
    List<AntonymQuestionData> antonymQuestionList;
    engine::Ref<Cell> downCell;
    engine::Ref<Cell> upCell;
    engine::Ref<Cell> dragEnterCell;
    bool isStrokeOpen = false;
};

} // namespace game
