#pragma once

#include <functional>

#include "game/items/ItemType.hpp"

class Player;
namespace Torvane::Building {
class BurnerFurnaceBig;
}

// Use steps the fire devices' use points share beyond the device use steps.
namespace FireUse {

// The interact sound for a local user.
void InteractSound(const Player& user);
// The hand cell's item becomes `item`, its quantity, condition and data kept.
void TurnHandInto(Player& instigator, Torvane::ItemType item);
// Whether the user's inventory has room for one unit of the item (none without an inventory).
bool HasRoomForOne(Player& instigator, Torvane::ItemType item);
// A local user's gain of one unit: the hotbar redrawn and the "+1" toast of the item.
void ShowGain(const Player& user, Torvane::ItemType item);
// The place gesture of a put-in: at once the action frame and the button; at its middle the
// interact sound, the take flag cleared and then `afterMiddle`.
void PlaceGesture(Player& instigator, std::function<void()> afterMiddle);
// The cooked food of a burner is taken: without room (tested unless forced) the inventory-full
// toast and nothing else; otherwise the burner empties at once and the take gesture's middle
// gives the unit to a local user only, then redraws the burner and runs `afterTake` on every peer.
void TakeCookedFood(Player& instigator, Torvane::Building::BurnerFurnaceBig& burner, bool forceAction,
                    std::function<void()> afterTake);

}  // namespace FireUse
