/*
 * Starts the bucket's animations and, when the water becomes visible on the local player's bucket,
 * draws a weighted entry, shows its model and gives the item. Hiding the water ends early, and
 * remote copies show water without a fish.
 */
#include "game/weapons/Bucket.hpp"

#include <utility>

#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

void Bucket::Use(const char* trigger) {
    gameObject().SetActive(true);
    if (animator) animator->SetTrigger(trigger);
}

void Bucket::HideAllFishBucket() {
    for (const BucketFishData& entry : BucketFishDatas)
        if (entry.fish) entry.fish->SetActive(false);
}

// The randomizer holds indices into BucketFishDatas and is built once, so later changes to the
// table's weights do not reach it.
std::optional<size_t> Bucket::DrawEntry() {
    if (!_weightedRandomizer) {
        std::vector<std::pair<size_t, int32_t>> weights;
        for (size_t i = 0; i < BucketFishDatas.size(); ++i)
            weights.emplace_back(i, BucketFishDatas[i].pValue);
        _weightedRandomizer.emplace(weights);
    }
    if (_weightedRandomizer->sortedWeights.empty() || _weightedRandomizer->totalSum <= 0) return std::nullopt;
    return _weightedRandomizer->TakeOne();
}

void Bucket::ToggleWater(bool visible) {
    if (water) water->SetActive(visible);
    if (!visible) return;
    // Clears the previous draw's model before the owner check, so each early return below leaves
    // the bucket without a fish.
    HideAllFishBucket();
    if (!IsLocalOwner()) return;
    const std::optional<size_t> drawn = DrawEntry();
    if (!drawn) return;
    const Torvane::ItemType fish = BucketFishDatas[*drawn].fishType;
    if (fish == Torvane::ItemType::None) return;
    // Matches by item type, not by index, so entries sharing the drawn type all show their models.
    for (const BucketFishData& entry : BucketFishDatas)
        if (entry.fish) entry.fish->SetActive(entry.fishType == fish);
    GiveFish(fish);
}

void Bucket::GiveFish(Torvane::ItemType fish) {
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    PlayerInventory* inventory = PlayerOwner()->Inventory.get();
    // A missing inventory is treated like a full one: the toast appears and nothing is added.
    if (!inventory || !inventory->HasFreeSpace(fish, 1)) {
        if (toasts) toasts->ShowMessage_InventoryFull();
        return;
    }
    inventory->AddItem(fish, 1, false);
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    const auto* definition = items ? items->GetBaseItem(fish) : nullptr;
    if (toasts && definition) toasts->ShowMessage_AddItem(*definition, 1);
}
