#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.hpp"
#include "game/items/ItemType.hpp"
#include "game/world/rewards/Rewards.hpp"

namespace Torvane::Island {

// How much of one item the island offers and how much of it was taken.
struct CollectableIslandResource {
    int32_t Current = 0;
    int32_t Total = 0;
};

// The items in the order they were first counted; the counters are shared with the journal.
using CollectableItems = std::vector<std::pair<ItemType, std::shared_ptr<CollectableIslandResource>>>;

// The island's tally: what its generation offers, published once no place is pending any more.
class IslandResourceCollector {
public:
    // Raised once per island, when the tally is published.
    static engine::Event<IslandResourceCollector&>& GenerationCompleted();

    // Adds to the item's total, making its entry with nothing taken.
    void AddCollectedItem(ItemType itemType, int32_t count);
    void AddCollectedItem(const ItemReward& reward);
    void AddCollectedItem(const std::vector<ItemReward>& rewards);
    const CollectableItems& Items() const { return _items; }
    // The counter of an item, or null when the island does not offer it.
    std::shared_ptr<CollectableIslandResource> Find(ItemType itemType) const;

    // One place more or less whose template is still pending.
    void AddDownloadedAssetRef() { ++_downloadedAssetRef; }
    void RemoveDownloadedAssetRef() { --_downloadedAssetRef; }
    int32_t PendingCount() const { return _downloadedAssetRef; }
    // Generation has finished.
    void Initialize() { _checkCompleted = true; }
    bool IsPublished() const { return _allAssetsDownloaded; }
    // Publishes the tally once generation has finished and nothing is pending.
    void Tick();

private:
    CollectableItems _items;
    int32_t _downloadedAssetRef = 0;
    bool _allAssetsDownloaded = false;
    bool _checkCompleted = false;
};

}  // namespace Torvane::Island
