#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/items/InputItem.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/SlotModel_t.hpp"
#include "game/monetization/ItemsPack.hpp"
#include "game/saveload/BSIPlayerSlots.hpp"
#include "game/world/IslandRouteListData.hpp"

class ActiveItem;
class Player;
struct GameConfig;

namespace Torvane::UI {

using Building::Enums::BuildItemId;
using Slots::SlotModel;
using Slots::SlotModel_t;

// A player's item cells: the main cells (inventory-only and hotbar), the bought extra cells, and
// the rules for adding, counting, spending and removing items. The cell counts are in
// docs/INVENTORY.md.
class PlayerInventory : public engine::Behaviour {
public:
    static constexpr int32_t MAX_ADDITIONAL_INVENTORY = 10;
    static constexpr int32_t INVENTORY_ONLY_CELLS = 14;
    static constexpr int32_t HOTBAR_CELLS = 10;

    using Cells = std::vector<engine::Ref<SlotModel>>;

    Cells inventoryCells;       // the saved main cells: inventory-only cells, then the hotbar
    Cells hotBar;               // left to right
    Cells onlyInventoryCells;   // the main cells not on the hotbar
    Cells additionalInventory;  // all 10 extra cells; the first N are bought
    engine::Ref<ActiveItem> activeSlot;

    static engine::Event<>& InventorySlotUnlocked();
    static engine::Event<>& ItemAdded();

    // Cell groups.
    Cells OnlyInventoryCells();
    // Inventory-only cells, bought cells, hotbar; cached until the bought count changes.
    const Cells& AllInventoryCells();
    std::vector<SlotModel_t> AllPlayerInventoryModel();

    // Adding; each returns what did not fit.
    int32_t AddItem(ItemType itemType, int32_t quantity, bool hotBarInclude, const std::string& data = {});
    int32_t AddItem(ItemType itemType, int32_t quantity, int32_t cond, bool hotBarInclude);
    int32_t AddItem(int32_t propId, int32_t quantity, int32_t cond, bool hotBarInclude, bool isTool,
                    const std::string& data);

    // Free space, simulated on a copy of the cells (the copy keeps the changes).
    static int32_t GetCountLeft(ItemType itemType, int32_t forCount,
                                std::span<SlotModel_t> copyPlayerInventory);
    int32_t GetCountLeft(ItemType itemType, int32_t forCount);
    bool HasFreeSpace(ItemType itemType, int32_t forCount);
    static bool HasFreeSpace(ItemType itemType, int32_t forCount, std::span<SlotModel_t> copyPlayerInventory);
    bool HasFreeSpace(std::span<const ItemsPack::ShopPackItem> packItems);

    // Queries over every cell.
    int32_t GetCountAtInventory(ItemType itemType);
    int32_t GetCountAtInventory(int32_t itemId) { return GetCountAtInventory(static_cast<ItemType>(itemId)); }
    bool HasInventoryItem(ItemType itemType);
    bool HasInventoryItem(int32_t itemId) { return HasInventoryItem(static_cast<ItemType>(itemId)); }
    bool HasInventoryItemAny(std::span<const ItemType> itemTypes);
    bool HasItemOnHotbar(ItemType itemType) const;
    bool HasItemInHand(ItemType itemType) const;
    SlotModel* GetSlotByItem(ItemType itemType);
    bool HasResources(const std::vector<InputItem>& inputs);
    static bool StoreInPlayerChests(ItemType itemType);
    bool HasItemForPlayer(ItemType itemType);
    Player* PlayerOwner();

    // Bought cells.
    int32_t GetBoughtAdditionalSlots();
    void UnlockInventorySlot();
    void UnlockAllInventorySlot();
    void ResetAdditionalSlots();
    bool CanBuyMoreSlots() { return GetBoughtAdditionalSlots() < MAX_ADDITIONAL_INVENTORY; }
    static int32_t GetMaxSlotsToBuyCount() { return MAX_ADDITIONAL_INVENTORY; }
    int32_t GetAvailableToBuySlotsCount() { return MAX_ADDITIONAL_INVENTORY - GetBoughtAdditionalSlots(); }

    // Spending and removing.
    void SpendResources(BuildItemId buildingID);
    void SpendResources(ItemType craftingItemType, const std::vector<InputItem>& craftInputs,
                        int32_t countCraft);
    // Takes units from the cells in order; unless `isBuilding`, stacks of 999 or more are skipped.
    static void RemoveFromInventory(int32_t itemId, int32_t count,
                                    std::span<const engine::Ref<SlotModel>> cells, bool isBuilding);
    void RemoveFromInventory(ItemType itemType, int32_t count);
    // Wears the first cell holding the tool once per unit; a cup of water becomes an empty cup.
    static void DamageToolFromInventory(int32_t itemId, int32_t count,
                                        std::span<const engine::Ref<SlotModel>> cells);
    void RemoveItems(std::span<const int32_t> propID, std::span<const int32_t> quantity);
    void GiveItemPlayer(ItemType itemType, int32_t count);
    void OnRestoreResourcesAfterDestroy(BuildItemId buildItemId, int32_t countDestroy,
                                        const engine::Vector3& destroyPosition);

    // Route pages and keys.
    void ForEachRouteListDo(const std::function<void(int32_t, const IslandRouteListData&)>& action);
    void RemoveRouteList(const IslandRouteListData& route);
    void RemoveChristmasRouteList();
    bool HasAnyRouteList();
    void RemoveKeys();

    // Kits.
    void AddItemAtSlot(int32_t indexSlot, ItemType itemType, int32_t quantity, bool atHotbar);
    void AddItemAtSlot(int32_t indexSlot, int32_t propId, int32_t quantity, int32_t condition,
                       int32_t maxStack, bool atHotbar);
    void AddGameItems(const GameConfig& gameConfig);
    void AddPvpRoomItems();
    void ResetPlayerInventory();
    void ResetPlayerInventoryForContinue();
    void AddContinueItems();

    // Loading from the saved record; the caller's list is resized to the cells first.
    void LoadMainInventory(std::vector<BSIPlayerSlots>& slots);
    void LoadAdditionalInventory(std::vector<BSIPlayerSlots>& slots);

protected:
    // Makes the cells when the player object brought none.
    void Awake() override;

private:
    int32_t AddItemPvP(int32_t propId, int32_t quantity, bool isTool, const std::string& data);
    void AddStackable(int32_t propId, int32_t& remaining, int32_t cond, bool hotBarInclude,
                      const std::string& data);
    void AddTools(int32_t propId, int32_t& remaining, int32_t cond, bool hotBarInclude,
                  const std::string& data);
    void PutToolInHand(SlotModel& hand, int32_t propId, int32_t cond, const std::string& data);
    void DropCache() { isCachedInventory = false; }
    void SetBoughtAdditionalSlots(int32_t count);
    void RefreshSaveRecord();
    static void LoadCells(const Cells& cells, std::vector<BSIPlayerSlots>& slots);

    bool isCachedInventory = false;
    Cells _allInventoryCells;
    engine::Ref<Player> playerOwner;
    int32_t lastRemoteBoughtAdditionalSlots = 0;
};

}  // namespace Torvane::UI

// The player root names its parts unqualified.
using Torvane::UI::PlayerInventory;
