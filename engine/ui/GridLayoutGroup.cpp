/*
 * Sizes and places children as equal cells in four passes that must run in order. The horizontal
 * input pass refills rectChildren, which the other three read, and reports widths; the horizontal
 * layout pass sets child sizes; the vertical input pass derives the height from the row count; the
 * vertical layout pass sets positions on both axes. Flexible grids read the group's current size,
 * so their column count follows its width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up for a non-negative a and a positive b: 7 over 3 gives 2 + 1 = 3, and 0 gives 0.
int CeilDiv(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);
}
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = Along(cellSize, axis) + Along(spacing, axis);
    // Cells that take no space would fit without limit, and dividing by the step would fail, so
    // INT_MAX stands for "unlimited".
    if (step <= 0.0f) return INT_MAX;
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // A little slack, so cells that fit exactly are not lost to rounding.
    const float room = RectSize(axis) - pad + Along(spacing, axis) + 0.001f;
    // n cells have only n - 1 gaps, hence the one extra spacing in room: width 320, cells of 100
    // and spacing 10 give 330 / 110 = 3. A group narrower than one cell still gets 1, which keeps
    // later divisions valid.
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren.size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = ConstraintCount();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = std::max(1, CeilDiv(n, ConstraintCount()));
    } else {
        // Aims for a roughly square grid: 10 children give ceil(3.16) = 4 columns. The minimum
        // stays at one column.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    const auto width = [&](int columns) {
        return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren.size());
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(n, ConstraintCount());
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = ConstraintCount();
    } else {
        // Depends on the group's width, so the horizontal layout must already be applied; an
        // unlimited column count puts everything in one row.
        const int columns = CellsThatFit(0);
        minRows = columns == INT_MAX ? 1 : CeilDiv(n, columns);
    }
    const float height =
        padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes now, so children that lay out their own content see their width in this pass;
    // positions follow in the vertical pass, once the group's height is known.
    for (RectTransform* child : rectChildren) {
        // With both anchors on the top left corner, sizeDelta is the child's actual size, whatever
        // the parent's.
        child->anchorMin = child->anchorMax = {0.0f, 1.0f};
        child->sizeDelta = cellSize;
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(rectChildren.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = ConstraintCount();
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = ConstraintCount();
        columns = CeilDiv(n, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    int usedColumns = 0, usedRows = 0;
    // Limits the block to cells in use, so alignment ignores empty ones: 5 children with room for
    // 4 by 4 use 4 columns and 2 rows. It also brings an INT_MAX count down to the child count.
    if (rowsFirst) {
        usedColumns = Mathf::Clamp(columns, 1, n);
        usedRows = Mathf::Clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        usedRows = Mathf::Clamp(rows, 1, n);
        usedColumns = Mathf::Clamp(columns, 1, CeilDiv(n, perLine));
    }
    const Vector2 required{
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = rowsFirst ? i % perLine : i / perLine;
        int y = rowsFirst ? i / perLine : i % perLine;
        // Mirrors the index inside the used block: with 3 used columns, x = 0 becomes 2.
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        RectTransform& child = *rectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

void GridLayoutGroup::HashSettings(LayoutHash& h) const {
    h.Add(cellSize);
    h.Add(spacing);
    // Each enum gets four bits and the count starts at bit 16, so the fields don't overlap. The
    // count is hashed as clamped, so 0 and 1 are equal.
    h.Mix(static_cast<uint64_t>(startCorner) | static_cast<uint64_t>(startAxis) << 4 |
          static_cast<uint64_t>(constraint) << 8 | static_cast<uint64_t>(ConstraintCount()) << 16);
}

}  // namespace engine
