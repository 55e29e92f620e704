/*
 * Holds a building recipe as plain data, with small readers that tolerate a missing output item.
 * The product is described twice: the item supplies the type, icon and note, and the build id
 * names the piece to place. Neither is derived from the other, so both have to be filled in to
 * match.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/building/BuildItemId.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/InputItem.hpp"
#include "game/items/UnlockDescriptionMessageType.hpp"
#include "game/utils/legacy/z_Id.hpp"

namespace Torvane::Database {

using Building::Enums::BuildItemId;
using UI::Database::BaseItem;
using UI::Database::UnlockDescriptionMessageType;

// A building recipe: inputs into one raft piece, maybe locked by a level and blueprints.
struct BuildingReceipt {
    // The building item shown and counted, and the piece type placed.
    struct BuildOutput {
        // May be null: the readers then give `ItemType::None`, no icon and an empty note, while
        // the build id stays readable.
        std::shared_ptr<const BaseItem> item;
        BuildItemId buildItemId = BuildItemId::None;
    };

    z_Id id;
    std::vector<InputItem> inputs;
    BuildOutput output;
    int32_t minLevelRequired = 0;
    bool needBlueprint = false;
    std::vector<ItemType> drafts;
    bool canBuyBlueprintPC = false;
    int32_t priceUnlockedPC = 0;
    bool canBuyBlueprintMobile = false;
    int32_t priceUnlockedMobile = 1250;
    bool canUnlockForAds = false;
    int32_t unlockForAdsCount = 15;
    UnlockDescriptionMessageType descriptionMessageType = UnlockDescriptionMessageType::None;

    ItemType GetOutputItemType() const { return output.item ? output.item->itemType : ItemType::None; }
    BuildItemId GetOutputBuildType() const { return output.buildItemId; }
    std::shared_ptr<engine::Sprite> GetOutputIcon() const {
        return output.item ? output.item->icon : nullptr;
    }
    std::string note() const { return output.item ? output.item->note() : std::string(); }
    std::string GetLocalizedReceiptDescription() const {
        return UI::Database::GetLocalizedReceiptDescription(descriptionMessageType, minLevelRequired);
    }
    // Looks at the mobile flag and price only. A price of 0 withdraws the offer even with the flag
    // set.
    bool CanBuyBlueprint() const { return needBlueprint && canBuyBlueprintMobile && priceUnlockedMobile > 0; }
    // The count starts at 15, so by default the two flags decide.
    bool CanUnlockForAds() const { return needBlueprint && canUnlockForAds && unlockForAdsCount > 0; }
};

// A recipe and how many times it is meant.
struct BuildingReceiptAndCount {
    std::shared_ptr<const BuildingReceipt> item;
    int32_t count = 1;
};

}  // namespace Torvane::Database
