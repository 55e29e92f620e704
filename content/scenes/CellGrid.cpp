/*
 * Lays out the windows' cell grids: CellGrid makes an object hung from the parent's top edge with
 * a fixed number of columns, and CellRowsHeight gives its height, also for callers placing what
 * comes below.
 */
#include "content/scenes/CellGrid.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace content {

float CellRowsHeight(int rows) {
    // Each row counts its gap too: 3 rows give 3 * (72 + 6) = 234, 6 more than the cells and the
    // gaps between them need.
    return static_cast<float>(rows) * (kCellSide + kCellSpacing);
}

engine::SceneObject& CellGrid(engine::SceneObject& parent, const char* name, float top, int rows,
                              int columns) {
    engine::SceneObject& grid = engine::ui::CreateUiObject(name, &engine::ui::RectOf(parent));
    engine::ui::RectTransform& rect = engine::ui::RectOf(grid);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({static_cast<float>(columns) * (kCellSide + kCellSpacing), CellRowsHeight(rows)});
    rect.SetAnchoredPosition({0.0f, -top});
    auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
    layout.SetCellSize({kCellSide, kCellSide});
    layout.SetSpacing({kCellSpacing, kCellSpacing});
    layout.SetConstraint(engine::ui::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(columns);
    return grid;
}

}  // namespace content
