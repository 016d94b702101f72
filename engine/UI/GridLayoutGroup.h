#pragma once
// Places its children in a grid of equal cells, filled row by row from the upper left; the number of
// columns is fixed, or the rows, or whatever fits the width.
#include "Math/Vector2.h"
#include "UI/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) { cellSize_ = value; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) { spacing_ = value; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value) { constraint_ = value; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int value) { constraintCount_ = value > 0 ? value : 1; }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    int Columns(int childCount) const;

    Vector2 cellSize_ {100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
