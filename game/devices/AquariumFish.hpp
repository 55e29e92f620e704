#pragma once

#include <cstdint>
#include <string>

#include "game/items/ItemType.hpp"

namespace Torvane::Building {

// One fish an aquarium can hold: the template of the swimming fish, its item and its weight.
struct AquariumFish {
    std::string fishTemplate;
    ItemType fishType = ItemType::None;
    int32_t weight = 0;
};

}  // namespace Torvane::Building
