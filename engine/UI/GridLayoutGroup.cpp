/*
 * Derives a column count from the constraint, then uses it both to report the grid's size and to
 * place each child by its index. Both passes share Columns(), so they agree as long as the width
 * and children stay the same.
 */
#include "UI/GridLayoutGroup.h"

#include "Core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::Columns(int childCount) const
{
    if (childCount <= 0)
        return 1;
    switch (constraint_) {
    case Constraint::FixedColumnCount: return constraintCount_;
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (childCount + constraintCount_ - 1) / constraintCount_);
    case Constraint::Flexible: break;
    }
    const float width = transform().rect().width - padding().horizontal();
    // Each column but the last brings a gap, so one gap is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps an exact fit from rounding
    // down.
    const int fit = static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
    return std::clamp(fit, 1, childCount);
}

void GridLayoutGroup::CalculateLayoutInput(int axis)
{
    const int count = static_cast<int>(RectChildren().size());
    const int columns = Columns(count);
    const int lines = axis == 0 ? columns : (count + columns - 1) / std::max(columns, 1);
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    const float size =
        Padding(axis) + static_cast<float>(lines) * cell + static_cast<float>(std::max(lines - 1, 0)) * gap;
    SetLayoutInput(axis, size, size, -1);
}

void GridLayoutGroup::SetLayout(int axis)
{
    const std::vector<RectTransform*> children = RectChildren();
    const int count = static_cast<int>(children.size());
    const int columns = Columns(count);
    const int rows = (count + columns - 1) / std::max(columns, 1);
    // With fewer children than columns, only the occupied columns are aligned, not the empty ones.
    const int used = axis == 0 ? std::min(columns, count) : rows;
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    const float required = static_cast<float>(used) * cell + static_cast<float>(std::max(used - 1, 0)) * gap;
    const float start = StartOffset(axis, required);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1.
        const int index = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(
            *children[static_cast<size_t>(i)], axis, start + static_cast<float>(index) * (cell + gap), cell);
    }
}

} // namespace engine
