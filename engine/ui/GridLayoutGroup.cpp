/*
 * Lays children out in equal cells, one axis at a time. CalculateLayoutInput turns the child count
 * into minimum and preferred sizes; SetLayout turns a child's index into a column and row and
 * places it along the requested axis. The height of a flexible grid depends on its current width,
 * so the horizontal axis has to be settled first.
 */
#include "engine/ui/GridLayoutGroup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"

namespace engine::ui {
namespace {
// Rounds up for a non-negative a and positive b: 7 by 3 gives 9 / 3 = 3, and 0 by 3 gives 0.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::SetCellSize(const Vector2& size) {
    cellSize_ = size;
    MarkDirty();
}
void GridLayoutGroup::SetSpacing(const Vector2& spacing) {
    spacing_ = spacing;
    MarkDirty();
}
void GridLayoutGroup::SetStartCorner(GridCorner corner) {
    startCorner_ = corner;
    MarkDirty();
}
void GridLayoutGroup::SetStartAxis(Axis axis) {
    startAxis_ = axis;
    MarkDirty();
}
void GridLayoutGroup::SetConstraint(GridConstraint constraint) {
    constraint_ = constraint;
    MarkDirty();
}
void GridLayoutGroup::SetConstraintCount(int count) {
    // The count is used as a divisor in CeilDiv, so it must not reach zero.
    constraintCount_ = std::max(count, 1);
    MarkDirty();
}

int GridLayoutGroup::CellsThatFit(Axis axis, float length) const {
    const int i = static_cast<int>(axis);
    const float step = cellSize_[i] + spacing_[i];
    // Negative spacing can cancel the cell size; one cell is the answer then, and the division
    // below is avoided.
    if (step <= 0.0f) return 1;
    // N cells have N - 1 gaps, so one spacing is added before dividing: length 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps float rounding from
    // losing a cell that fits exactly.
    return std::max(
        1, static_cast<int>(std::floor((length - PaddingTotal(axis) + spacing_[i] + 0.001f) / step)));
}

std::pair<int, int> GridLayoutGroup::GridShape(int count) const {
    const Vector2 size = RectOf(*this).rect().size();
    int columns = CellsThatFit(Axis::Horizontal, size.x);
    int rows = CellsThatFit(Axis::Vertical, size.y);
    if (constraint_ == GridConstraint::FixedColumnCount) columns = constraintCount_;
    if (constraint_ == GridConstraint::FixedRowCount) rows = constraintCount_;
    // Keeps the clamp bounds below valid and the shape at least 1 by 1 for an empty group.
    count = std::max(count, 1);
    if (startAxis_ == Axis::Horizontal) {
        // Unused columns are dropped, so 2 children with room for 5 columns give 2, and alignment
        // works on the occupied width.
        columns = std::clamp(columns, 1, count);
        rows = std::clamp(rows, 1, CeilDiv(count, columns));
        // Unless rows are fixed, they grow past what the height holds: 10 children in 3 columns
        // take 4 rows even if 2 fit.
        if (constraint_ != GridConstraint::FixedRowCount) rows = CeilDiv(count, columns);
    } else {
        rows = std::clamp(rows, 1, count);
        columns = std::clamp(columns, 1, CeilDiv(count, rows));
        if (constraint_ != GridConstraint::FixedColumnCount) columns = CeilDiv(count, rows);
    }
    return {columns, rows};
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    const int count = static_cast<int>(RectChildren().size());
    const int i = static_cast<int>(axis);
    const auto span = [&](int cells) {
        return PaddingTotal(axis) + cellSize_[i] * static_cast<float>(cells) +
               spacing_[i] * static_cast<float>(std::max(cells - 1, 0));
    };
    LayoutSizes sizes;
    if (axis == Axis::Horizontal) {
        int minColumns = 1;
        // Aims at a square: 10 children prefer ceil(3.16) = 4 columns, while the minimum stays at
        // one.
        int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (constraint_ == GridConstraint::FixedColumnCount) minColumns = preferredColumns = constraintCount_;
        if (constraint_ == GridConstraint::FixedRowCount)
            minColumns = preferredColumns = CeilDiv(std::max(count, 1), constraintCount_);
        sizes.min = span(minColumns);
        sizes.preferred = span(std::max(preferredColumns, minColumns));
    } else {
        int rows = 0;
        if (constraint_ == GridConstraint::FixedRowCount)
            rows = constraintCount_;
        else if (constraint_ == GridConstraint::FixedColumnCount)
            rows = CeilDiv(count, constraintCount_);
        else
            rows = CeilDiv(count, CellsThatFit(Axis::Horizontal, RectOf(*this).rect().width));
        sizes.min = sizes.preferred = span(rows);
    }
    SetTotals(axis, sizes);
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const auto children = RectChildren();
    const int count = static_cast<int>(children.size());
    const auto [columns, rows] = GridShape(count);
    const bool fromRight = startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight;
    const bool fromBottom = startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight;
    const int i = static_cast<int>(axis);
    const int cells = axis == Axis::Horizontal ? columns : rows;
    const float required =
        cellSize_[i] * static_cast<float>(cells) + spacing_[i] * static_cast<float>(cells - 1);
    const float start = StartOffset(axis, required);
    for (int n = 0; n < count; ++n) {
        // With 3 columns and a horizontal start axis, child 3 lands in column 0, row 1; starting
        // from the right mirrors the column to 3 - 1 - 0 = 2.
        int column = startAxis_ == Axis::Horizontal ? n % columns : n / rows;
        int row = startAxis_ == Axis::Horizontal ? n / columns : n % rows;
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        const int cell = axis == Axis::Horizontal ? column : row;
        SetChildAlongAxis(*children[static_cast<size_t>(n)], axis,
                          start + (cellSize_[i] + spacing_[i]) * static_cast<float>(cell), cellSize_[i]);
    }
}

}  // namespace engine::ui
