#pragma once

#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"

// Helpers of the interaction sources.
namespace interactions_shared {

// The cell of the player's hand; null without one.
inline Torvane::UI::Slots::SlotModel* HeldCell(Player& player) {
    return player.Inventory && player.Inventory->activeSlot ? player.Inventory->activeSlot->slotModel.get()
                                                            : nullptr;
}

}  // namespace interactions_shared
