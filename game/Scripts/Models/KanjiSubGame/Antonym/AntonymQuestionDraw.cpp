/*
 * Fills the condition with one round of the quiz. Pairs are drawn against questionedIndexList,
 * which carries over from round to round, while each column's order is drawn against a list of its
 * own that starts empty.
 */
#include "Models/KanjiSubGame/Antonym/AntonymQuestionDraw.h"

#include "Models/KanjiSubGame/Common/BoundedDraw.h"

namespace game {
namespace {

void DrawCellOrder(AntonymQuestionCondition::CellIndexes& cells)
{
    List<int> used;
    cells.assign(AntonymQuestionCondition::CellCount, 0);
    for (auto& cell : cells) {
        cell = BoundedDraw::Value(0, AntonymQuestionCondition::CellCount, used, "antonym cells");
        used.Add(cell);
    }
}

} // namespace

void AntonymQuestionDraw::SettingQuestionData(AntonymQuestionCondition& condition, const List<AntonymQuestionData>& pairs)
{
    // Only the round's pairs are cleared; clearing questionedIndexList too would let earlier pairs
    // come back.
    condition.currentQuestions.Clear();
    for (int i = 0; i < AntonymQuestionCondition::CellCount; ++i) {
        condition.currentIndex = BoundedDraw::Value(0, pairs.Count(), condition.questionedIndexList, "antonym pairs");
        condition.questionedIndexList.Add(condition.currentIndex);
        condition.currentQuestions.Add(pairs[condition.currentIndex]);
    }
    DrawCellOrder(condition.leftCellCurrentQuestionIndexs);
    DrawCellOrder(condition.rightCellCurrentQuestionIndexs);
}

} // namespace game
