/*
 * Runs a quiz in which the player joins cells of two columns with finger strokes. Two kinds of
 * input work side by side: the cells and the not-select area report down, drag and up, which set
 * downCell, dragEnterCell and upCell, while the Finger methods draw the stroke and track it in
 * isStrokeOpen. A release leads to CheckConnect, which has the condition judge the pair or drops
 * the stroke. TakesGesture decides whether input counts. The verdicts live in the condition, from
 * which the answer lines are redrawn on resume.
 */
#include "Controllers/KanjiSubGame/Antonym/AntonymQuestionUIController.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionDraw.h"
#include "Services/KanjiSubGame/AntonymQuestionTransactionService.h"
#include "Services/QuestionResource.h"
#include "Views/FreeHand/FreeHandLine.h"

namespace game {

using JudgeState = AntonymQuestionCondition::JudgeState;
using Part = AntonymSelectionCellController::LayoutPart;

// Visits the left column, then the right, and passes over empty slots, so callbacks need no null
// check.
template <class F>
void AntonymQuestionUIController::ForEachCell(F&& f)
{
    for (auto* column : {&selectionLeftCells, &selectionRightCells})
        for (const engine::Ref<Cell>& cell : *column)
            if (cell)
                f(*cell);
}

// Has to run before the save and delete methods, which use transactionService unchecked. The
// handlers capture this, so they are valid only as long as this controller lives.
void AntonymQuestionUIController::InitializeQuiz()
{
    transactionService = ApplicationComponentManager::Instance().Get<AntonymQuestionTransactionService>();
    ForEachCell([this](Cell& cell) {
        cell.OnPointerDownEvent = [this](Cell& c) { OnPointerDownEventHandler(c); };
        cell.OnPointerUpEvent = [this](Cell& c) { OnPointerUpEventHandler(c); };
        cell.OnDragEvent = [this](Cell& c) { OnDragEventHandler(c); };
    });
    if (AntonymNotSelectAreaController* area = antonymNotSelectAreaController.get()) {
        area->OnPointerDownEvent = [this](AntonymNotSelectAreaController& a) { OnPointerDownEventHandler(a); };
        area->OnPointerUpEvent = [this](AntonymNotSelectAreaController& a) { OnPointerUpEventHandler(a); };
        area->OnDragEvent = [this](AntonymNotSelectAreaController& a) { OnDragEventHandler(a); };
    }
    if (answerLineController)
        answerLineController->HideAll();
}

void AntonymQuestionUIController::LoadQuestion()
{
    antonymQuestionList = QuestionResource::Load<AntonymQuestions>(AntonymQuestions::ResourcePath).antonymQuestion;
    GameLog::Log(u"antonymQuestionList.Count={0}", antonymQuestionList.Count());
}

const AntonymQuestionStageData& AntonymQuestionUIController::stageData() const
{
    // Stage 1 stands in until a condition exists.
    return AntonymQuestionStageDataList::Stage(condition ? condition->currentStageNo : 1);
}

void AntonymQuestionUIController::SettingQuestionData()
{
    CurrentState() = State::Setting;
    AntonymQuestionDraw::SettingQuestionData(*condition, antonymQuestionList);
}

// Cell i of each column shows the pair of its index, unjudged, in normal colours; no line is drawn.
void AntonymQuestionUIController::ShowQuestion()
{
    ResetGestureCells();
    const auto fill = [this](std::vector<engine::Ref<Cell>>& cells, const AntonymQuestionCondition::CellIndexes& pairs,
                          bool left) {
        for (std::size_t i = 0; i < cells.size() && i < pairs.size(); ++i) {
            Cell* cell = cells[i].get();
            // Each entry is the number of a drawn question: with pairs {2, 0, 1}, row 0 shows
            // question 2. A number outside the drawn questions leaves the cell as it was.
            const int pair = pairs[i];
            if (!cell || pair < 0 || pair >= condition->currentQuestions.Count())
                continue;
            const AntonymQuestionData& data = condition->currentQuestions[pair];
            cell->SetQuestion(static_cast<int>(i), data);
            cell->SetText(left ? data.questionKanji : data.antonymKanji);
            cell->SetActiveJudgeImage(false);
            cell->SetPressed(false);
        }
    };
    fill(selectionLeftCells, condition->leftCellCurrentQuestionIndexs, true);
    fill(selectionRightCells, condition->rightCellCurrentQuestionIndexs, false);
    if (answerLineController)
        answerLineController->HideAll();
    // Also makes the finger's drawing visible again after ShowAnswerLine has hidden it.
    ClearFingerLines(true);
}

void AntonymQuestionUIController::ResumeView()
{
    SettingQuestionView();
    // Watched answers bring back the full set of lines; in any other state only the pairs already
    // found are drawn, as lines rather than as the finger's strokes.
    if (CurrentState() == State::WatchedAnswer)
        ShowAnswerLine();
    else
        ShowCurrentAnswerLine();
}

// The answer lines take the place of the finger's.
void AntonymQuestionUIController::ShowAnswerLine()
{
    ClearFingerLines(false);
    if (!answerLineController)
        return;
    answerLineController->HideAll();
    for (int left = 0; left < AntonymQuestionCondition::CellCount; ++left)
        answerLineController->SetEnableLine(left, condition->RightCellOf(left), true);
}

void AntonymQuestionUIController::ShowCurrentAnswerLine()
{
    if (!answerLineController)
        return;
    answerLineController->HideAll();
    // The states are indexed by left row, so a Correct in entry 1 draws the line from left row 1
    // to its partner; unjudged and wrong rows get none.
    for (int left = 0; left < AntonymQuestionCondition::CellCount; ++left)
        if (condition->judgeStateLines[static_cast<std::size_t>(left)] == JudgeState::Correct)
            answerLineController->SetEnableLine(left, condition->RightCellOf(left), true);
}

// The gate for gestures: answers are being entered and nothing is decided yet. It also proves that
// condition is set, which lets the handlers call IsJudged after it.
bool AntonymQuestionUIController::TakesGesture() const
{
    return condition && CurrentState() == State::AnswerEntry && !inputLock.IsDecided();
}

bool AntonymQuestionUIController::IsJudged(const Cell& cell) const
{
    // Each column has its own states because the partners can sit in different rows. A negative
    // index turns into a huge one in the cast, fails the range test and counts as not judged.
    const auto& lines = cell.GetLayoutPart() == Part::Left ? condition->judgeStateLines : condition->judgeStateRightLines;
    const auto row = static_cast<std::size_t>(cell.CellIndex());
    return row < lines.size() && lines[row] != JudgeState::NoJudge;
}

void AntonymQuestionUIController::OnPointerDownEventHandler(Cell& cell)
{
    if (!TakesGesture())
        return;
    // A judged cell is remembered as the start too, but keeps its look; CheckConnect refuses it
    // later.
    downCell = &cell;
    if (!IsJudged(cell))
        cell.SetPressed(true);
}

void AntonymQuestionUIController::OnPointerDownEventHandler(AntonymNotSelectAreaController&)
{
    // With no start cell, a press that begins here connects nothing even if it is released over a
    // cell.
    if (TakesGesture())
        downCell = nullptr;
}

void AntonymQuestionUIController::OnDragEventHandler(Cell& cell)
{
    if (!TakesGesture() || !downCell || downCell->GetLayoutPart() == cell.GetLayoutPart() || IsJudged(cell))
        return;
    // Moving straight from one target to another restores the former first; repeated drags over
    // the same cell skip this.
    if (dragEnterCell.get() != &cell)
        ResetColorDragEnterCell();
    dragEnterCell = &cell;
    cell.SetPressed(true);
}

void AntonymQuestionUIController::OnDragEventHandler(AntonymNotSelectAreaController&)
{
    if (TakesGesture())
        ResetColorDragEnterCell();
}

void AntonymQuestionUIController::OnPointerUpEventHandler(Cell& cell)
{
    if (!TakesGesture())
        return;
    upCell = &cell;
    if (downCell && downCell->GetLayoutPart() != cell.GetLayoutPart() && !IsJudged(cell))
        cell.SetPressed(true);
    CheckConnect();
}

void AntonymQuestionUIController::OnPointerUpEventHandler(AntonymNotSelectAreaController&)
{
    if (!TakesGesture())
        return;
    // An empty upCell sends CheckConnect to its dropping branch, so a release between the cells is
    // never judged.
    upCell = nullptr;
    ResetColorDragEnterCell();
    ResetColorDownCell();
    CheckConnect();
}

// A line from a cell to a cell of the other column, both unjudged, is judged; anything else is
// dropped and changes nothing.
void AntonymQuestionUIController::CheckConnect()
{
    Cell* down = downCell.get();
    Cell* up = upCell.get();
    if (down && up && TakesGesture() && down->GetLayoutPart() != up->GetLayoutPart() && !IsJudged(*down) &&
        !IsJudged(*up)) {
        // A stroke may run either way: from right row 2 to left row 0 it still calls Connect(0,
        // 2).
        Cell& left = down->GetLayoutPart() == Part::Left ? *down : *up;
        Cell& right = down->GetLayoutPart() == Part::Left ? *up : *down;
        const bool isRight = condition->Connect(left.CellIndex(), right.CellIndex());
        PlaySE(isRight ? "se_seikai" : "se_mistake");
        // With the flag down, DropOpenStroke leaves this stroke alone when FingerReleased or the
        // next FingerDown comes.
        isStrokeOpen = false; // the finger's line stays drawn
        if (condition->isAllCorrectAnswer()) {
            JudgeRight();
        } else if (condition->isExistsIncorrectAnswer()) {
            // Once decided, TakesGesture is false and further strokes are ignored while the
            // crosses show. If the decision was already taken, nothing is started a second time.
            if (!inputLock.Decide())
                return;
            StopTimer();
            SetTimerButton(false);
            // The answer counts as watched at once; showing it waits until the routine has
            // finished with the crosses.
            WatchAnswer();
            StartJudgement(IncorrectAnswerRoutine(left, right));
        } else {
            ResetGestureCells();
        }
        return;
    }
    DropOpenStroke();
    ResetGestureCells();
    ResetNoJudgeCellColor();
}

// The wrong pair's cells crossed for a second, then the answer lines; nothing can be connected meanwhile.
engine::Routine AntonymQuestionUIController::IncorrectAnswerRoutine(Cell& left, Cell& right)
{
    // The cells are read again through these Refs after the wait, and one that has become empty is
    // skipped; the plain references are not used past that point.
    engine::Ref<Cell> crossedLeft = &left;
    engine::Ref<Cell> crossedRight = &right;
    left.SetJudge(Cell::Judge::Batsu);
    right.SetJudge(Cell::Judge::Batsu);
    co_await engine::Wait::Seconds(JudgeSeconds);
    for (Cell* cell : {crossedLeft.get(), crossedRight.get()})
        if (cell)
            cell->SetActiveJudgeImage(false);
    ResetGestureCells();
    ShowWatchedAnswer();
}

// Takes the same way as a wrong pair, WatchAnswer and then ShowWatchedAnswer, but without crosses
// or a wait. A gesture in progress is forgotten first and its lit cells go back to normal.
void AntonymQuestionUIController::OnAnswerButton()
{
    if (inputLock.IsDecided() || CurrentState() != State::AnswerEntry)
        return;
    ResetGestureCells();
    ResetNoJudgeCellColor();
    WatchAnswer();
    ShowWatchedAnswer();
}

// Judged cells are left out, so they keep the look they had when judged.
void AntonymQuestionUIController::ResetNoJudgeCellColor()
{
    ForEachCell([this](Cell& cell) {
        if (!IsJudged(cell))
            cell.SetPressed(false);
    });
}

void AntonymQuestionUIController::ResetColorDragEnterCell()
{
    if (Cell* cell = dragEnterCell.get(); cell && !IsJudged(*cell))
        cell->SetPressed(false);
    dragEnterCell = nullptr;
}

// Restores the look only; downCell stays set until ResetGestureCells.
void AntonymQuestionUIController::ResetColorDownCell()
{
    if (Cell* cell = downCell.get(); cell && !IsJudged(*cell))
        cell->SetPressed(false);
}

// Forgets the cells without touching their colours; callers that want those restored call
// ResetNoJudgeCellColor as well.
void AntonymQuestionUIController::ResetGestureCells()
{
    downCell = nullptr;
    upCell = nullptr;
    dragEnterCell = nullptr;
}

void AntonymQuestionUIController::FingerDown(engine::PointerEventData& eventData)
{
    if (!freeHandLine || !TakesGesture())
        return;
    // A stroke left open by an earlier press is erased before the new one starts.
    DropOpenStroke();
    freeHandLine->OnPointDown(eventData);
    isStrokeOpen = true;
}

void AntonymQuestionUIController::FingerDrag(engine::PointerEventData& eventData)
{
    // Tests the flag, not TakesGesture: a press refused in FingerDown has no stroke to extend.
    if (freeHandLine && isStrokeOpen)
        freeHandLine->OnDrag(eventData);
}

void AntonymQuestionUIController::FingerUp(engine::PointerEventData& eventData)
{
    if (freeHandLine && isStrokeOpen)
        freeHandLine->OnPointUp(eventData);
}

// A stroke still open here was not accepted by CheckConnect and is erased. After a judged pair the
// flag is already down and nothing happens.
void AntonymQuestionUIController::FingerReleased()
{
    if (!isStrokeOpen)
        return;
    DropOpenStroke();
    // Once the answer is decided the cells are left as they are, so the crossed pair keeps its
    // look.
    if (TakesGesture()) {
        ResetGestureCells();
        ResetNoJudgeCellColor();
    }
}

void AntonymQuestionUIController::DropOpenStroke()
{
    // The test protects the strokes of judged pairs: with none open, OneStrokeClear is not called.
    if (isStrokeOpen && freeHandLine)
        freeHandLine->OneStrokeClear();
    isStrokeOpen = false;
}

// Erases the finger's strokes, then shows their object for a new question or hides it beneath the
// answer lines. The flag is lowered first, so it is reset even without a freeHandLine.
void AntonymQuestionUIController::ClearFingerLines(bool shown)
{
    isStrokeOpen = false;
    if (!freeHandLine)
        return;
    freeHandLine->Clear();
    freeHandLine->gameObject().SetActive(shown);
}

void AntonymQuestionUIController::SaveCondition() { transactionService->SaveCondition(condition); }
void AntonymQuestionUIController::DeleteCondition() { transactionService->DeleteCondition(); }
void AntonymQuestionUIController::DeleteContinueCondition() { transactionService->DeleteContinueCondition(); }

} // namespace game
