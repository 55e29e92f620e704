#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/items/ItemType.hpp"

namespace engine {
class Sprite;
}

namespace Torvane::UI::Database {

#define TORVANE_EVENT_ACCESS_TYPES(X) X(None, 0) X(Halloween, 1) X(Christmas, 2)
DRIFTWOOD_ENUM(EventAccessType, int32_t, TORVANE_EVENT_ACCESS_TYPES)
#undef TORVANE_EVENT_ACCESS_TYPES

// The trader's offer conditions; authored with the items, not evaluated by the trader's selection.
struct DraftLearnedTradeCondition {
    ItemType draftLearned = ItemType::None;
};
DRIFTWOOD_FIELDS(DraftLearnedTradeCondition, draftLearned)

struct PlayerLevelTradeCondition {
    int32_t playerLevel = 0;
};
DRIFTWOOD_FIELDS(PlayerLevelTradeCondition, playerLevel)

struct BuildingOpenTradeCondition {
    std::vector<ItemType> canBuildBuildings;
};
DRIFTWOOD_FIELDS(BuildingOpenTradeCondition, canBuildBuildings)

// The definition of one item, authored with the game's content.
struct BaseItem {
    // What the trader's raft asks for the item and how many it offers (minCount to maxCount).
    struct TradeDovoInfo {
        EventAccessType eventAccessType = EventAccessType::None;
        int32_t minCount = 0;
        int32_t maxCount = 0;
        int32_t price = 0;  // per unit
        std::vector<DraftLearnedTradeCondition> draftLearnedTradeConditions;
        PlayerLevelTradeCondition playerLevelTradeCondition;
        BuildingOpenTradeCondition buildingOpenTradeCondition;
    };

    bool includeBuild = true;  // with canBuyTradeDovo, admits the item to the trader's list
    ItemType itemType = ItemType::None;
    std::string localizedKey;
    std::shared_ptr<engine::Sprite> icon;  // not part of the authored JSON; content supplies it
    bool isBuilding = false;
    int32_t maxStack = 1;
    bool canBuyTradeDovo = false;
    TradeDovoInfo tradeInfo;

    // The key's text in the current language; the enumeration name when the key is empty.
    std::string GetLocalizedName() const;
    // The name in "ru", for the authoring tools; empty without a key.
    std::string note() const;
};

DRIFTWOOD_FIELDS(BaseItem::TradeDovoInfo, eventAccessType, minCount, maxCount, price,
                 draftLearnedTradeConditions, playerLevelTradeCondition, buildingOpenTradeCondition)
DRIFTWOOD_FIELDS(BaseItem, includeBuild, itemType, localizedKey, isBuilding, maxStack, canBuyTradeDovo,
                 tradeInfo)

}  // namespace Torvane::UI::Database
