#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/ItemType.hpp"

namespace Torvane::UI {
class PlayerInventory;
}  // namespace Torvane::UI

namespace Torvane {

// The items a quest text counts down: its "{0}", "{1}", ... receive how many of each are missing.
struct DynamicTaskData {
    struct ItemCollected {
        Torvane::ItemType ItemType = Torvane::ItemType::None;
        int32_t total = 0;
        int32_t collected = 0;  // held at the last count
    };

    std::string key;  // of the quest text
    std::vector<ItemCollected> itemsNeed;

    // Recounts what the inventory holds of every needed item.
    void UpdateData(UI::PlayerInventory& inventory);
};

}  // namespace Torvane
