/*
 * Rolls an island chest's loot and hands it out. GenerateReward picks the normal or the Christmas
 * table, asks PlanTreasureChestRoll how much of each kind to give, then calls the Put methods in a
 * fixed order. They share rewardIndex_, the next cell to use, so the order of those calls decides
 * where an item lands. Blueprints are learned at once by the local player instead of being stored,
 * and customizations go to customizationItems.
 */
#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/devices/storage/IslandChestInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/rewards/TreasureChestRoll.hpp"

using Torvane::ItemType;
using Torvane::Island::ItemRandomReward;

namespace {

constexpr float kCustomizationChance = 0.05f;

// The world has no Christmas tree built and the local player holds none.
bool NoChristmasTreeYet() {
    const SaveLoadManager* saves = SaveLoadManager::Instance();
    // A missing save manager or local player counts as having no tree, so with neither present the
    // answer is true.
    if (saves && !saves->SavingData.christmasTrees.empty()) return false;
    Player* local = Player::Instance();
    return !(local && local->Inventory && local->Inventory->GetCountAtInventory(ItemType::ChristmasTree) > 0);
}

}  // namespace

void IslandChestInteractionObject::GenerateReward() {
    // Reset ahead of the early return, so a repeated roll starts again at cell 0.
    rewardIndex_ = 0;
    IslandManager* islands = IslandManager::Instance();
    if (!islands || !islandData) {
        engine::LogWarning("Island chest " + std::to_string(Id()) + " outside an island rolls no loot", this);
        return;
    }
    const bool last = islandData->HasAnyLockedChest(this);
    const bool christmas = islandData->islandType == IslandRouteListData::IslandType::ChristmasIsland1;
    Torvane::Island::TreasureChestContent& table =
        christmas ? islands->treasureChestContentChristmas : islands->treasureChestContent;
    const Torvane::Island::TreasureChestRoll roll =
        Torvane::Island::PlanTreasureChestRoll(islandData->islandSize, christmas, last);
    // With rolls of 2 and 1 from filled tiers and one blueprint learned, the items take cells 0, 1
    // and 2, the blueprint uses up index 3 and a Christmas tree would land in cell 4.
    PutReward(roll.tierOne, table.tierOneReward);
    PutReward(roll.tierTwo, table.tierTwoReward);
    PutRewardBlueprint(roll.blueprints, table.tierThirdReward);
    if (roll.christmasTree && NoChristmasTreeYet()) PutChristmasTree();
    if (roll.customization && engine::SharedRandom().Value() <= kCustomizationChance)
        PutCustomizationItem(1, table.customizations);
    if (roll.shellPearls) PutShellPearl(*roll.shellPearls);
}

void IslandChestInteractionObject::FillNextCell(ItemType itemType, int32_t count) {
    // The index moves on even when the cell is missing: that item is dropped with a warning and
    // the next one tries the following cell.
    const int32_t index = rewardIndex_++;
    if (!Chest || index >= static_cast<int32_t>(Chest->slots.size()) || !Chest->slots[index]) {
        engine::LogWarning("Island chest " + std::to_string(Id()) + " has no cell " + std::to_string(index) +
                               " for its loot",
                           this);
        return;
    }
    Torvane::UI::Slots::SlotModel& cell = *Chest->slots[index];
    cell.ResetSlotAt(0);
    cell.AddToModel(0, itemType, count);
}

void IslandChestInteractionObject::PutReward(int32_t count, std::vector<ItemRandomReward>& tier) {
    if (tier.empty()) return;
    z_ArrayExtension::Shuffle(tier);
    for (int32_t i = 0; i < count; ++i) {
        // Drawn with replacement: one entry can come up several times, and a tier of 2 entries
        // still serves a count of 5.
        const ItemRandomReward& entry = tier[engine::SharedRandom().Range(0, static_cast<int>(tier.size()))];
        const Torvane::Island::ItemReward reward = entry.Get();
        FillNextCell(reward.itemType, reward.count);
    }
}

void IslandChestInteractionObject::PutRewardBlueprint(int32_t count,
                                                      const std::vector<ItemRandomReward>& tier) {
    PlayerDraftController* drafts = PlayerDraftController::Local();
    if (!drafts) return;
    std::vector<ItemType> unknown;
    for (const ItemRandomReward& entry : tier)
        if (entry.item && !drafts->IsAlreadyLearned(entry.item->itemType))
            unknown.push_back(entry.item->itemType);
    if (unknown.empty()) return;
    z_ArrayExtension::Shuffle(unknown);
    // A negative count becomes 0 before the cast; as a size_t it would turn huge and the whole
    // list would be learned.
    const size_t learned = std::min(static_cast<size_t>(std::max(count, 0)), unknown.size());
    for (size_t i = 0; i < learned; ++i) {
        drafts->TryLearnDraft(unknown[i]);
        ++rewardIndex_;
    }
}

void IslandChestInteractionObject::PutChristmasTree() {
    FillNextCell(ItemType::ChristmasTree, 1);
}

void IslandChestInteractionObject::PutCustomizationItem(int32_t count,
                                                        const std::vector<CustomizationItem>& items) {
    const Player* local = Player::Instance();
    std::vector<CustomizationItem> fresh;
    // Without a local player no item counts as bought, so the full list stays eligible.
    for (const CustomizationItem& item : items)
        if (!local || !local->IsBoughtCustomization(item.id)) fresh.push_back(item);
    // customizationItems keeps what it held when nothing new is left to give.
    if (fresh.empty()) return;
    z_ArrayExtension::Shuffle(fresh);
    fresh.resize(std::min(static_cast<size_t>(std::max(count, 0)), fresh.size()));
    customizationItems = std::move(fresh);
}
