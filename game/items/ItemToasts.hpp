#pragma once

#include <cstdint>

#include "game/items/ItemType.hpp"

namespace Torvane {

// The "+{0} {1}" toast for units that went into the inventory, with the item's name and icon.
void ShowAddedItemToast(ItemType itemType, int32_t count);
// The "Messaging/InventoryFull" toast.
void ShowInventoryFullToast();

}  // namespace Torvane
