/*
 * Sums the island's items while generation runs and announces the result once. Places raise and
 * lower the pending count, Initialize marks the end of generation, and Tick, called repeatedly,
 * raises the event when both conditions hold.
 */
#include "game/world/generation/IslandResourceCollector.hpp"

#include <algorithm>

#include "engine/core/App.hpp"

namespace Torvane::Island {

engine::Event<IslandResourceCollector&>& IslandResourceCollector::GenerationCompleted() {
    return engine::AppStatic<engine::Event<IslandResourceCollector&>>::Get();
}

void IslandResourceCollector::AddCollectedItem(ItemType itemType, int32_t count) {
    // Repeated items share one entry: 3 and then 2 of the same type give a Total of 5. Holders of
    // the shared counter see later additions as well.
    std::shared_ptr<CollectableIslandResource> entry = Find(itemType);
    if (!entry) {
        entry = std::make_shared<CollectableIslandResource>();
        _items.emplace_back(itemType, entry);
    }
    entry->Total += count;
}

void IslandResourceCollector::AddCollectedItem(const ItemReward& reward) {
    AddCollectedItem(reward.itemType, reward.count);
}

void IslandResourceCollector::AddCollectedItem(const std::vector<ItemReward>& rewards) {
    for (const ItemReward& reward : rewards) AddCollectedItem(reward);
}

std::shared_ptr<CollectableIslandResource> IslandResourceCollector::Find(ItemType itemType) const {
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [itemType](const auto& entry) { return entry.first == itemType; });
    return found == _items.end() ? nullptr : found->second;
}

void IslandResourceCollector::Tick() {
    // The pending count can be 0 before any place has started loading, so it does not prove
    // completion without `_checkCompleted`.
    if (!_checkCompleted || _allAssetsDownloaded || _downloadedAssetRef > 0) return;
    // Set before raising, so a handler that calls Tick again cannot raise the event twice.
    _allAssetsDownloaded = true;
    GenerationCompleted().Raise(*this);
}

}  // namespace Torvane::Island
