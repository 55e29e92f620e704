#pragma once

#include "engine/core/Object.hpp"

namespace engine {
class App;
class SceneObject;
namespace ui {
class ToggleGroup;
}
}  // namespace engine
namespace Torvane::UI::Slots {
class InventorySlotCreator;
}

class ChestInventoryWindow;
class InventoryWindow;

namespace content {

// The object template of one inventory cell view.
inline constexpr const char* kInventorySlotTemplate = "InventorySlotUI";
// The object template of the button that offers extra inventory cells, after the cell views.
inline constexpr const char* kBuySlotTemplate = "BuyAdditionalSlot";

void RegisterInventoryTemplates(engine::App& app);
// The creator, on the window's object, of the inventory's cell views of `slotTemplate` in `grid`,
// in the toggle group, with the offer of extra cells after them.
Torvane::UI::Slots::InventorySlotCreator& AddInventoryCells(
    engine::SceneObject& window, engine::SceneObject& grid, const char* slotTemplate,
    const engine::Ref<engine::ui::ToggleGroup>& toggles);
// The inventory window: its grid of cells made at each opening, the drop and delete zones beside it
// ("UI/ItemDropZone" and "UI/ItemDestroyZone", which take dragged cells) and its buttons.
void AddInventoryLayout(InventoryWindow& window);
// The chest window: the grids of the opened chest's cells and of the inventory, made at each opening
// in one toggle group, the chest's name and the drop, delete, rename and close buttons.
void AddChestInventoryLayout(ChestInventoryWindow& window);

}  // namespace content
