#pragma once
// The antonym pairing quiz played headless from the sub-game menu: connections from a left row to a
// right row (finger down on one cell, up on the other), the three right ones or a wrong one.
#include "Controllers/KanjiSubGame/Antonym/AntonymQuestionUIController.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizPlay.h"

namespace game::test {

class AntonymPlay final : public ChoiceQuizPlay<AntonymQuestionUIController, AntonymQuestionCondition> {
public:
    using Cell = AntonymSelectionCellController;

    AntonymPlay()
        : ChoiceQuizPlay(Enums::KanjiGameType::Antonym, SceneTransitionManager::Scenes::Type::AntonymQuestion,
              "AntonymQuestionUI", Keys::Antonym::QUESTION_CONDITION)
    {
    }

    Cell& Left(int row) const { return *Quiz().selectionLeftCells[static_cast<std::size_t>(row)]; }
    Cell& RightCell(int row) const { return *Quiz().selectionRightCells[static_cast<std::size_t>(row)]; }
    // The right row showing the antonym of left row `row`, and an unjudged one that does not.
    int AntonymRow(int row) const { return State().RightCellOf(row); }
    int OtherRow(int row) const
    {
        for (int right = 0; right < 3; ++right)
            if (right != AntonymRow(row) &&
                State().judgeStateRightLines[static_cast<std::size_t>(right)] == AntonymQuestionCondition::JudgeState::NoJudge)
                return right;
        return -1;
    }

    void Connect(Cell& from, Cell& to) const
    {
        Quiz().OnPointerDownEventHandler(from);
        Quiz().OnDragEventHandler(to);
        Quiz().OnPointerUpEventHandler(to);
    }
    void ConnectRight(int row) const { Connect(Left(row), RightCell(AntonymRow(row))); }
    void ConnectWrong(int row) const { Connect(Left(row), RightCell(OtherRow(row))); }
    // Answers the question right, then waits out the judgement unless told not.
    void AnswerRight(bool wait = true)
    {
        for (int row = 0; row < 3; ++row)
            ConnectRight(row);
        if (wait)
            Wait();
    }
    void PressWatchAnswer() const { Quiz().watchAnswerButton->Press(); }
};

} // namespace game::test
