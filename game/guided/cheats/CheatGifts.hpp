#pragma once

#include <cstdint>
#include <initializer_list>

#include "game/items/ItemType.hpp"

// Item gifts of the cheat tools to the local player; what does not fit is lost.
namespace cheat_gifts {

// Adds `count` of the item and answers how many did not fit (all without a local player).
int32_t Give(Torvane::ItemType item, int32_t count, bool hotBarInclude = false);
// A full stack of each.
void GiveFullStacks(std::initializer_list<Torvane::ItemType> items, bool hotBarInclude = false);
// One of each.
void GiveOneEach(std::initializer_list<Torvane::ItemType> items);

}  // namespace cheat_gifts
