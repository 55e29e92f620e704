#pragma once

#include <cstdint>
#include <optional>

#include "game/world/IslandRouteListData.hpp"

namespace Torvane::Island {

// What an island chest's first opening hands out, by the island's size and kind.
struct TreasureChestRoll {
    int32_t tierOne = 0;
    int32_t tierTwo = 0;
    int32_t blueprints = 0;  // learned from tier three
    bool christmasTree = false;
    bool customization = false;  // a chance of one cosmetic item
    // None leaves the chest's count as it is.
    std::optional<int32_t> shellPearls;
};

// `last`: no other chest of the island is still locked. The Christmas island's last chest has its
// own roll; its other chests follow the size rule.
TreasureChestRoll PlanTreasureChestRoll(IslandRouteListData::IslandSize size, bool christmasIsland,
                                        bool last);

}  // namespace Torvane::Island
