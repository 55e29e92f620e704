#pragma once

#include <functional>
#include <vector>

#include "engine/audio/Guid.hpp"
#include "game/items/ItemType.hpp"

class Player;
namespace Torvane::Building {
class BurnerFurnaceBig;
}

// Put-in and take steps the fire devices' use points share beyond the device use steps.
namespace FireUse {

// A gesture step; it runs only while its user is still there.
using Step = std::function<void(Player& user)>;

// The interact sound for a local user.
void InteractSound(const Player& user);
// The hand cell's item becomes `item`, its quantity, condition and data kept.
void TurnHandInto(Player& instigator, Torvane::ItemType item);
// Whether the user's inventory has room for one unit of the item (none without an inventory).
bool HasRoomForOne(Player& instigator, Torvane::ItemType item);
// A local user's gain of one unit: the hotbar redrawn and the "+1" toast of the item.
void ShowGain(const Player& user, Torvane::ItemType item);
// One unit of a cooked food enters this peer's copy of the user's inventory; a local user also
// counts the cooked food and sees the gain.
void GiveCookedFood(Player& user, Torvane::ItemType food);

// The place gesture of a put-in: at its start the action frame marked and then `atStart`; at its
// middle the interact sound, the take flag cleared and then `atMiddle`.
void PutInGesture(Player& instigator, Step atStart, Step atMiddle);
// The take gesture of a take-out: at its start the action frame marked and then `atStart`; at its
// middle the take flag cleared and then `atMiddle`. Without `atMiddle` it has no middle step.
void TakeOutGesture(Player& instigator, Step atStart, Step atMiddle = nullptr);
// A cup scoops fat: the cup in hand becomes a cup of fat at once, its view redrawn.
void FillCupWithFat(Player& instigator);
// The take gesture of a fat scoop, with a start step only: the action frame marked, the hand a cup
// of fat, the local user's `sounds`, the interact button hidden, the hand redrawn and then `records`.
void ScoopFatGesture(Player& instigator, std::vector<engine::Guid> sounds, std::function<void()> records);
// The cooked food of a burner is taken: without room (tested unless forced) the inventory-full
// toast and nothing else; otherwise the burner empties at once and the take gesture's middle
// gives the unit to a local user only, then redraws the burner and runs `afterTake` on every peer.
void TakeCookedFood(Player& instigator, Torvane::Building::BurnerFurnaceBig& burner, bool forceAction,
                    std::function<void()> afterTake);

}  // namespace FireUse
