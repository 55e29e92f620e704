#pragma once

#include <cstdint>

#include "game/devices/GardenBoxCellModel.hpp"
#include "game/items/ItemType.hpp"

// What each garden crop is sown from and what a ripe cell gives.
namespace GardenCrops {

// The crop a seed item sows; None for an item that is no seed.
GardenCellType SownBy(Torvane::ItemType item);
// The harvest item of a crop; None for any other value.
Torvane::ItemType Harvest(GardenCellType type);
// How many harvest items a ripe cell gives: 3 or 4 potatoes, one of anything else.
int32_t HarvestCount(GardenCellType type);

}  // namespace GardenCrops
