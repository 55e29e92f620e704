#pragma once

class BaseUIManager;
class TreasureChestInventoryWindow;
namespace engine::ui {
class RectTransform;
}

namespace content {

// The treasure chest window: the chest's cells above the inventory's, both made at each opening;
// the pearl and shell-pearl counters the rewards fly to; the drop, destroy and close buttons.
void AddTreasureChestLayout(TreasureChestInventoryWindow& window);
// The three chest puzzle windows, each with a solve and a close button.
void AddPuzzleWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
