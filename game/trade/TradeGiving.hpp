#pragma once

#include <cstdint>
#include <string>

#include "game/items/ItemType.hpp"

namespace Torvane::UI {
class PlayerInventory;
}

namespace trade {

// Puts the units into the local player's inventory with their condition and data; what does not
// fit is dropped in front of the player with the inventory-full toast. Returns how many went in.
int32_t GiveOrDrop(Torvane::UI::PlayerInventory& inventory, Torvane::ItemType itemType, int32_t count,
                   int32_t condition, const std::string& data);

}  // namespace trade
