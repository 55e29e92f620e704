#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/building/BuildItemId.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/items/InputItem.hpp"
#include "game/items/ItemType.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace Torvane::UI::Slots {
class SlotModel;
}

namespace Torvane::Database {

using UI::Database::CraftReceipt;

// The one item database of a scene: the definitions by id, the recipes, and the fixed answers about
// ids (tools, blueprints, route pages, food, wear, cooking).
class DatabaseItem : public Utils::Singleton<DatabaseItem> {
public:
    // The fixed id lists, the same in every game.
    static const std::array<ItemType, 107> draftItems;
    static const std::array<ItemType, 4> routeListPage;
    static const std::array<ItemType, 23> TOOLS_ID;
    static const std::array<ItemType, 18> usedType;
    static const std::array<ItemType, 1> isBuildingType;

    // Authored content.
    std::vector<std::shared_ptr<const BaseItem>> items;
    std::vector<std::shared_ptr<const CraftReceipt>> craftReceipts;
    std::vector<std::shared_ptr<const BuildingReceipt>> buildingReceipts;

    // Food lists; the scene may author others.
    std::vector<ItemType> cookingFoods;
    std::vector<ItemType> rawFoods;
    std::vector<ItemType> rawFishes;
    std::vector<ItemType> checkWaterFoodLevel;
    std::vector<ItemType> checkFoodLevel;
    std::vector<ItemType> checkHealItem;
    std::vector<ItemType> checkWaterLevel;

    DatabaseItem();

    // Definitions; an id without one gives null, maxStack 1.
    const BaseItem* GetBaseItem(ItemType itemType) const;
    std::shared_ptr<engine::Sprite> GetIcon(ItemType itemType) const;
    std::optional<std::string> GetLocalizedName(ItemType itemType) const;
    int32_t GetMaxStack(ItemType itemType) const;
    int32_t GetMaxStack(int32_t itemId) const { return GetMaxStack(static_cast<ItemType>(itemId)); }

    static bool IsTool(ItemType itemType);
    static bool IsTool(int32_t itemId) { return IsTool(static_cast<ItemType>(itemId)); }
    static bool IsDraftItem(ItemType itemType);
    static bool IsRouteListPage(ItemType itemType);
    bool IsHealItem(ItemType itemType) const;
    bool IsCookedFoodType(ItemType itemType) const;
    bool IsRawFoodType(ItemType itemType) const;

    // Cooking: raw to cooked and back (None for other ids), and the cooking time in seconds.
    static ItemType GetCockedType(ItemType rawFoodType);
    static ItemType GetRawFoodType(ItemType cockedType);
    static float GetTimeCock(ItemType itemType);

    // Tool wear per use: floor(world multiplier × the tool's flat wear).
    int32_t GetDamageForItem(ItemType itemType) const;
    static int32_t GetFlatDamageItem(ItemType itemType);
    static float GetDamageMultiplayer();
    // One use of the tool in cell 0; a tool worn below 1 breaks and its cell empties.
    void DamageItem(UI::Slots::SlotModel& slot) const;

    // The trader's candidates: tradeable definitions not excluded, blueprints not learned yet.
    std::vector<std::shared_ptr<const BaseItem>> GetTradeDovoItems(
        std::span<const ItemType> excludeItems) const;

    // Recipes.
    bool IsBuilding(ItemType itemType) const;
    const std::vector<InputItem>& GetBuildInputs(BuildItemId buildingId) const;
    const BuildingReceipt* GetBuildReceipt(ItemType itemType) const;
    // The salvage of one destroyed piece: 25 to 45 % of each input of every recipe of the type.
    std::vector<InputItem> GetRemovableResources(BuildItemId buildingId) const;
    bool NeedBlueprint_Building(ItemType itemType) const;
    bool NeedBlueprint_Crafting(ItemType itemType) const;
    static bool IsUnlockBuild(int32_t playerLevel, const BuildingReceipt& receipt);
    static bool IsUnlockCraft(int32_t playerLevel, const CraftReceipt& receipt);

protected:
    // Builds the dictionary; the first definition of an id wins.
    void Awake() override;

private:
    std::unordered_map<ItemType, std::shared_ptr<const BaseItem>> itemsDictionary;
};

}  // namespace Torvane::Database
