#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"

namespace Torvane::UI::Slots {

// One inventory cell as a plain record; a new one is all zero with no data.
struct SlotModel_t {
    int32_t propID = 0;
    int32_t propCond = 0;
    int32_t maxStack = 0;
    int32_t quantity = 0;
    std::optional<std::string> data;  // the item's own state as JSON

    // A record of that many units whose maxStack is the quantity.
    static SlotModel_t Create(ItemType itemType, int32_t quantity) {
        return SlotModel_t{static_cast<int32_t>(itemType), 0, quantity, quantity, std::nullopt};
    }

    ItemType itemType() const { return static_cast<ItemType>(propID); }
    // "propID propCond maxStack quantity data"
    std::string ToString() const {
        return std::to_string(propID) + " " + std::to_string(propCond) + " " + std::to_string(maxStack) +
               " " + std::to_string(quantity) + " " + data.value_or("");
    }
};
DRIFTWOOD_FIELDS(SlotModel_t, propID, propCond, maxStack, quantity, data)

}  // namespace Torvane::UI::Slots
