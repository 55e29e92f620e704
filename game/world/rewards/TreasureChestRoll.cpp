/*
 * Maps an island's size, its Christmas flag and the chest's place in the opening order to a fixed
 * set of draws, with no randomness or state of its own.
 */
#include "game/world/rewards/TreasureChestRoll.hpp"

namespace Torvane::Island {

TreasureChestRoll PlanTreasureChestRoll(IslandRouteListData::IslandSize size, bool christmasIsland,
                                        bool last) {
    using Size = IslandRouteListData::IslandSize;
    // Tested before the size, so this roll wins on an island of any size.
    if (christmasIsland && last) return {3, 1, 1, true, true, 300};
    switch (size) {
        case Size::Large:
            return last ? TreasureChestRoll{3, 1, 1, false, false, 200}
                        : TreasureChestRoll{3, 1, 0, false, false, 0};
        case Size::Medium:
            return {2, 1, 0, false, false, last ? 150 : 0};
        case Size::Small:
            return {1, 0, 0, false, false, last ? 100 : 0};
        default:
            return {};
    }
}

}  // namespace Torvane::Island
