#pragma once

#include "engine/ui/LayoutGroup.hpp"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places children in cells of one size, filling rows (horizontal start axis) or columns from the
// start corner. Flexible grids fit as many columns as the width holds.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& size);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(const Vector2& spacing);
    GridCorner startCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner corner);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis);
    GridConstraint constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint);
    // At least 1.
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

private:
    // Cells that fit along an axis of this length.
    int CellsThatFit(Axis axis, float length) const;
    // Columns and rows used for `count` children in the current rectangle.
    std::pair<int, int> GridShape(int count) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    GridCorner startCorner_ = GridCorner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine::ui
