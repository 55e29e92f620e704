#pragma once

#include <algorithm>
#include <vector>

#include "game/items/ItemType.hpp"

namespace Torvane {

// The food lists of the fires: the raw foods a fire takes, their cooked kinds in the same order
// and the cooked kinds that leave fat. Authored data; `Fill` rebuilds the cooked list.
struct FireplaceFood {
    std::vector<ItemType> rawFood;
    std::vector<ItemType> cookedFood;
    std::vector<ItemType> cookedFoodWithFat;

    bool IsRawFood(ItemType type) const { return Holds(rawFood, type); }
    bool IsCookedFood(ItemType type) const { return Holds(cookedFood, type); }
    bool IsCookedFoodWithFat(ItemType type) const { return Holds(cookedFoodWithFat, type); }
    // The cooked kind of each raw food from the item database's cooking table (None for none).
    void Fill();

private:
    static bool Holds(const std::vector<ItemType>& list, ItemType type) {
        return std::find(list.begin(), list.end(), type) != list.end();
    }
};

}  // namespace Torvane
