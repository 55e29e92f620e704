#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/App.hpp"
#include "engine/math/Random.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/ItemType.hpp"

namespace engine {
class Sprite;
}

// A rolled reward: an item, its icon and a count.
struct ItemReward {
    Torvane::ItemType itemType = Torvane::ItemType::None;
    std::shared_ptr<engine::Sprite> icon;
    int32_t count = 0;
};

// A reward whose count is drawn uniformly from `min` to `max`.
struct ItemRandomReward {
    Torvane::ItemType itemType = Torvane::ItemType::None;
    int32_t min = 1;
    int32_t max = 1;

    ItemReward Get() const {
        const auto* database = Torvane::Database::DatabaseItem::Instance();
        return {itemType, database ? database->GetIcon(itemType) : nullptr,
                engine::SharedRandom().Range(min, max + 1)};
    }
};
