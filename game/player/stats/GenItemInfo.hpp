#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"

// One cell of a generated drop: the item and the bounds its count is drawn between.
struct ItemsGenInfo {
    Torvane::ItemType itemType = Torvane::ItemType::None;
    int32_t minCount = 0;
    int32_t maxCount = 0;
};
DRIFTWOOD_FIELDS(ItemsGenInfo, itemType, minCount, maxCount)

// The contents of the air and trawler drops.
class GenItemInfo : public engine::Object {
public:
    GenItemInfo() : engine::Object("GenItemInfo") {}

    std::vector<ItemsGenInfo> ItemsGenInfos;
};
