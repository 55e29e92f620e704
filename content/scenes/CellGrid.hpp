#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The side of one cell view and the gap between cells in the windows' grids.
inline constexpr float kCellSide = 72.0f;
inline constexpr float kCellSpacing = 6.0f;

// The height of `rows` rows of cells.
float CellRowsHeight(int rows);
// A grid of cell views, `columns` wide and `rows` high, centred `top` below the parent's top edge.
engine::SceneObject& CellGrid(engine::SceneObject& parent, const char* name, float top, int rows,
                              int columns);

}  // namespace content
