#pragma once

#include <functional>
#include <vector>

#include "game/core/GameState.hpp"
#include "game/items/BaseSlotUI.hpp"

// The steps a storage window (the chest's and the treasure chest's) shares: its inventory side and
// its chest side of slot views, and `saveChest`, run after a chest view changed.
namespace StorageWindowSteps {

using BaseSlotUI = Torvane::UI::Slots::BaseSlotUI;
using Side = std::vector<BaseSlotUI*>;

// The first inventory view whose toggle is on, else the first such chest view; null when none.
BaseSlotUI* Selected(const Side& inventory, const Side& chest);
bool Holds(const Side& side, const BaseSlotUI& slot);
// A non-empty view's stack placed into the target side (the drag sound when asked), then saved.
void MoveInto(BaseSlotUI& slot, const Side& target, bool withSound, const std::function<void()>& saveChest);
// The selected view exchanged with the selected hotbar cell.
void PutHotbar(const Side& inventory, const Side& chest, const std::function<void()>& saveChest);
// The selected, non-empty view's cell dropped into the world.
void DropItem(const Side& inventory, const Side& chest, const std::function<void()>& saveChest);
// Asks first in `DialogWindow`; both answers return to `windowState`. A confirmed delete raises
// `DestroyInventoryItem` besides the cell's own.
void DeleteItem(const Side& inventory, const Side& chest, Torvane::GameState windowState,
                std::function<void()> saveChest);

}  // namespace StorageWindowSteps
