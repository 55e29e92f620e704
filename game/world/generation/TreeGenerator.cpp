/*
 * Shuffles the trees with `_seed` and hands the loot of the first ones to the collector, when
 * there is one; an empty entry still uses up one of the limit, and a negative limit counts as
 * zero.
 */
#include "game/world/generation/TreeGenerator.hpp"

#include <algorithm>

#include "game/items/IslandResourcePickable.hpp"
#include "game/utils/legacy/ArrayExtension.hpp"

namespace Torvane::Island {

void TreeGenerator::Generate() {
    if (trees.empty()) return;
    Utils::Extension::ArrayExtension::Shuffle(trees, _seed);
    const auto limit = std::min(trees.size(), static_cast<size_t>(std::max(limitTreePerIsland, 0)));
    for (size_t index = 0; index < limit; ++index) {
        if (!trees[index]) continue;
        const ItemReward loot = trees[index]->GenerateLoot();
        if (_islandResourceCollector) _islandResourceCollector->AddCollectedItem(loot);
    }
}

}  // namespace Torvane::Island
