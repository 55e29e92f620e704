/*
 * Joins the enum names of the listed items into one text and logs it as a single message, passing
 * over rows without an item.
 */
#include "game/trade/TraderDovoContent.hpp"

#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "game/items/BaseItem.hpp"

namespace Torvane::AI::Traders {

void TraderDovoContent::GetTextOfItems() const {
    std::string text;
    for (const TraderDovoItem& row : traderItems)
        if (row.item) text += engine::EnumName(row.item->itemType) + "\r\n";
    engine::LogInfo(text);
}

}  // namespace Torvane::AI::Traders
