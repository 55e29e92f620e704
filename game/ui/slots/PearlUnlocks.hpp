#pragma once

#include <cstdint>
#include <vector>

#include "game/items/ItemType.hpp"

namespace Torvane::UI::Slots {

class RecipeSlotInfoUI;

// The buy-blueprint button of a recipe panel: the interface click; with the price in pearls the
// pearls are spent (without announcing the balance), every blueprint of the recipe is learned by
// the local player and the panel redraws; without them the shop opens on its pearls page.
// True when the recipe was bought.
bool UnlockReceiptForPearls(RecipeSlotInfoUI& panel, int32_t price, const std::vector<ItemType>& drafts);

}  // namespace Torvane::UI::Slots
