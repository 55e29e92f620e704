#pragma once

#include <cstdint>
#include <memory>

#include "game/items/BaseItem.hpp"

namespace Torvane {

// One ingredient of a recipe, or one item of a piece's salvage.
struct InputItem {
    std::shared_ptr<const UI::Database::BaseItem> item;
    int32_t count = 0;

    ItemType itemType() const { return item ? item->itemType : ItemType::None; }
};

}  // namespace Torvane
