/*
 * Supplies the tests that decide when particular kinds of quest task are done. The build task
 * counts pieces reported by an event, to which it is subscribed between the end of its entry
 * windows and its exit. The collecting, in-hand and hotbar tasks keep no progress and ask the
 * local player's inventory at each check; without a player or inventory they are not completed.
 */
#include "game/guided/quests/z_QuestTaskKinds.hpp"

#include <algorithm>

#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"

namespace {

using Torvane::Building::BaseBuildTriggerCollider;

PlayerInventory* LocalInventory() {
    Player* player = Player::Instance();
    return player ? player->Inventory.get() : nullptr;
}

void Append(std::vector<Torvane::InputItem>& into, const std::vector<Torvane::InputItem>& inputs,
            int32_t times) {
    // A count of zero or less appends nothing.
    for (int32_t i = 0; i < times; ++i) into.insert(into.end(), inputs.begin(), inputs.end());
}

}  // namespace

void z_BuildItemQuestTask::OnPlayerBuilt(Torvane::Building::Enums::BuildItemId type) {
    if (type == itemType) ++builtCount;
}

void z_BuildItemQuestTask::OnActiveEntryEnded() {
    // Counting starts from zero after the entry windows, so pieces built earlier do not count.
    builtCount = 0;
    // Removing the handler first keeps a repeated entry from subscribing twice, which would count
    // a single piece more than once.
    BaseBuildTriggerCollider::PlayerBuiltEvent().Unsubscribe(this, &z_BuildItemQuestTask::OnPlayerBuilt);
    BaseBuildTriggerCollider::PlayerBuiltEvent().Subscribe(this, &z_BuildItemQuestTask::OnPlayerBuilt);
}

void z_BuildItemQuestTask::OnActiveExit() {
    BaseBuildTriggerCollider::PlayerBuiltEvent().Unsubscribe(this, &z_BuildItemQuestTask::OnPlayerBuilt);
}

void z_BuildItemQuestTask::OnDestroy() {
    // Covers a task destroyed while still active, whose handler would otherwise stay registered
    // for an object that is gone.
    BaseBuildTriggerCollider::PlayerBuiltEvent().Unsubscribe(this, &z_BuildItemQuestTask::OnPlayerBuilt);
    z_BaseQuestTask::OnDestroy();
}

const std::vector<Torvane::InputItem>& z_CollectResourcesQuestTask::GetResourcesToCollect() {
    // The merged list is built once and nothing here resets the flag, so changes to the items or
    // recipes after the first call have no effect.
    if (cached_) return resourcesToCollectCached;
    std::vector<Torvane::InputItem> raw = inputItems;
    for (const auto& receipt : craftReceipts)
        if (receipt.item) Append(raw, receipt.item->inputs, receipt.count);
    for (const auto& receipt : buildReceipts)
        if (receipt.item) Append(raw, receipt.item->inputs, receipt.count);
    resourcesToCollectCached.clear();
    // Merges entries for the same item into one total. A recipe needing 2 wood and 1 stone, with a
    // count of 3, arrives as six entries and leaves as 6 wood and 3 stone; wood listed directly in
    // inputItems is added to the same total.
    for (const Torvane::InputItem& entry : raw) {
        auto same =
            std::find_if(resourcesToCollectCached.begin(), resourcesToCollectCached.end(),
                         [&entry](const Torvane::InputItem& merged) { return merged.item == entry.item; });
        if (same == resourcesToCollectCached.end())
            resourcesToCollectCached.push_back(entry);
        else
            same->count += entry.count;
    }
    cached_ = true;
    return resourcesToCollectCached;
}

bool z_CollectResourcesQuestTask::CheckCompleted() {
    PlayerInventory* inventory = LocalInventory();
    return inventory && inventory->HasResources(GetResourcesToCollect());
}

bool z_HasItemInHandQuestTask::CheckCompleted() {
    const PlayerInventory* inventory = LocalInventory();
    return inventory && inventory->HasItemInHand(itemType);
}

bool z_HasItemOnHotbarQuestTask::CheckCompleted() {
    const PlayerInventory* inventory = LocalInventory();
    return inventory && inventory->HasItemOnHotbar(itemType);
}
