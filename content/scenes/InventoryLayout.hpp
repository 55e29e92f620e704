#pragma once

namespace engine {
class App;
}

class OpenedChestWindow;
class InventoryWindow;

namespace content {

// The object template of one inventory cell view.
inline constexpr const char* kInventorySlotTemplate = "InventorySlotUI";

void RegisterInventoryTemplates(engine::App& app);
// The inventory window: its grid of cells made at each opening, the drop and delete zones beside it
// ("UI/ItemDropZone" and "UI/ItemDestroyZone", which take dragged cells) and its buttons.
void AddInventoryLayout(InventoryWindow& window);
// The chest window: the grid of the opened chest's cells, made at each opening, and its close button.
void AddChestInventoryLayout(OpenedChestWindow& window);

}  // namespace content
