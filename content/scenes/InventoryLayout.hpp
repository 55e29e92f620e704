#pragma once

namespace engine {
class App;
}

class ChestInventoryWindow;
class InventoryWindow;

namespace content {

// The object template of one inventory cell view.
inline constexpr const char* kInventorySlotTemplate = "InventorySlotUI";
// The object template of the button that offers the extra cells still to buy.
inline constexpr const char* kBuySlotTemplate = "BuyAdditionalSlot";

void RegisterInventoryTemplates(engine::App& app);
// The inventory window: its grid of cells made at each opening, the drop and delete zones beside it
// ("UI/ItemDropZone" and "UI/ItemDestroyZone", which take dragged cells) and its buttons.
void AddInventoryLayout(InventoryWindow& window);
// The chest window: the grids of the opened chest's cells and of the inventory, made at each opening
// in one toggle group, the chest's name and the drop, delete, rename and close buttons.
void AddChestInventoryLayout(ChestInventoryWindow& window);

}  // namespace content
