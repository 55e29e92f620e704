/*
 * Holds one crafting recipe as plain data and derives display values and blueprint sale state from
 * it. The output accessors read through the shared item definition and give a neutral value when
 * the recipe has no output, so callers may use them on an incomplete recipe.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/items/BaseItem.hpp"
#include "game/items/InputItem.hpp"
#include "game/items/UnlockDescriptionMessageType.hpp"
#include "game/utils/legacy/z_Id.hpp"

namespace Torvane::UI::Database {

// A crafting recipe: inputs into one output item, maybe locked by a level and blueprints.
struct CraftReceipt {
    z_Id id;
    std::vector<InputItem> inputs;
    std::shared_ptr<const BaseItem> output;
    int32_t minLevelRequired = 0;
    bool needBlueprint = false;
    // An empty list leaves only the level as a lock, even with needBlueprint set; see IsOpen in
    // DatabaseItem.cpp.
    std::vector<ItemType> drafts;
    UnlockDescriptionMessageType descriptionMessageType = UnlockDescriptionMessageType::None;
    bool canBuyBlueprintPC = false;
    int32_t priceUnlockedPC = 0;
    bool canBuyBlueprintMobile = false;
    int32_t priceUnlockedMobile = 0;
    bool canCraftForAds = false;
    int32_t craftForAdsCount = 1;
    int32_t craftForAdsResultCount = 1;

    // Hands out the pointer as it is, so unlike the accessors below it can give null.
    const std::shared_ptr<const BaseItem>& GetOutputItem() const { return output; }
    ItemType GetOutputItemType() const { return output ? output->itemType : ItemType::None; }
    std::shared_ptr<engine::Sprite> GetOutputIcon() const { return output ? output->icon : nullptr; }
    std::shared_ptr<engine::Sprite> icon() const { return GetOutputIcon(); }
    std::string note() const { return output ? output->note() : std::string(); }
    std::string GetLocalizedReceiptDescription() const {
        return Database::GetLocalizedReceiptDescription(descriptionMessageType, minLevelRequired);
    }
    // A price of 0 means the blueprint is not for sale, not that it is free.
    bool CanBuyBlueprint() const { return needBlueprint && canBuyBlueprintMobile && priceUnlockedMobile > 0; }
};

// A recipe and how many times it is meant.
struct CraftReceiptAndCount {
    std::shared_ptr<const CraftReceipt> item;
    int32_t count = 1;
};

}  // namespace Torvane::UI::Database
