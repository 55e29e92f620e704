#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"
#include "game/monetization/ItemPackType.hpp"

// The remote form of an item pack: the members of the pack, enumerations as their numbers.
struct ItemsPackSaveData {
    struct ShopPackItem {
        Torvane::ItemType ItemType = Torvane::ItemType::None;
        int32_t count = 0;
    };
    ItemPackType itemPackType = ItemPackType::None;
    std::vector<ShopPackItem> PackItems{};
    int32_t pricePack = 0;
    int32_t playerLevelNeed = 0;
    bool isTopSale = false;
};
DRIFTWOOD_FIELDS(ItemsPackSaveData::ShopPackItem, ItemType, count)
DRIFTWOOD_FIELDS(ItemsPackSaveData, itemPackType, PackItems, pricePack, playerLevelNeed, isTopSale)

// A shop pack of items, sold for pearls from a player level on.
struct ItemsPack {
    using ShopPackItem = ItemsPackSaveData::ShopPackItem;

    ItemPackType itemPackType = ItemPackType::None;
    std::vector<ShopPackItem> PackItems{};
    int32_t pricePack = 0;  // pearls
    int32_t playerLevelNeed = 0;
    bool isTopSale = false;

    bool CanShow(int32_t level) const { return level >= playerLevelNeed; }
    ItemsPackSaveData GetSaveData() const {
        return {itemPackType, PackItems, pricePack, playerLevelNeed, isTopSale};
    }
};
