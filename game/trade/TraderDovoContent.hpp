#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Torvane::UI::Database {
struct BaseItem;
}

namespace Torvane::AI::Traders {

// One row of the trader's goods table: the item and the units and price of a stack.
struct TraderDovoItem {
    std::shared_ptr<const Torvane::UI::Database::BaseItem> item;
    int32_t minCount = 1;
    int32_t maxCount = 1;
    int32_t price = 1;
};

// An authoring table of the trader's goods; nothing in play reads it.
struct TraderDovoContent {
    std::vector<TraderDovoItem> traderItems;

    // Logs the item types of the rows, each followed by a line break.
    void GetTextOfItems() const;
};

}  // namespace Torvane::AI::Traders
