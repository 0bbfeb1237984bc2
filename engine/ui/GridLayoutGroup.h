#pragma once
// Places its children in cells of one size, filling rows (or columns) from a start corner.
// The number of columns comes from the constraint: fixed, derived from a fixed row count,
// or as many as fit the group's width. The block of used cells is placed inside the
// padding by the child alignment. Children are sized to the cell.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;  // which way consecutive children go first
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows, by the constraint (at least 1)

protected:
    void HashSettings(LayoutHash& hash) const override;

private:
    int ConstraintCount() const { return constraintCount > 1 ? constraintCount : 1; }
    int CellsThatFit(int axis) const;
};

}  // namespace engine
