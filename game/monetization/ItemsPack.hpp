#pragma once

#include <cstdint>

#include "game/items/ItemType.hpp"

// A shop pack of items; the rest of it comes with the shop.
struct ItemsPack {
    struct ShopPackItem {
        Torvane::ItemType ItemType = Torvane::ItemType::None;
        int32_t count = 0;
    };
    int32_t pricePack = 0;  // pearls
};
