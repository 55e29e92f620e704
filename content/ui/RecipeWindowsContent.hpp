#pragma once

class BaseUIManager;

namespace engine::ui {
class RectTransform;
}

namespace content {

// The crafting and building windows' pages, tabs and recipe cells (one per recipe of the loaded
// item database, the building cells in order of their level), and the panel controllers with one
// detail panel per output item.
void AddRecipeWindowContent(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
