#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/world/IslandRouteListData.hpp"
#include "game/world/generation/IslandResourceCollector.hpp"

namespace Torvane::Island {

class IslandResourceItemSpawn;

using IslandSize = IslandRouteListData::IslandSize;

// A count for each island size.
struct SizeCounts {
    int32_t small = 0;
    int32_t medium = 0;
    int32_t large = 0;

    constexpr int32_t Of(IslandSize size) const {
        return size == IslandSize::Large ? large : size == IslandSize::Medium ? medium : small;
    }
};

// Fills some of the island's authored places from the trip's seed.
class BaseGenerator : public engine::Behaviour {
public:
    virtual void Init(IslandSize islandSize, int32_t seed,
                      std::shared_ptr<IslandResourceCollector> islandResourceCollector);
    virtual void Generate() = 0;

protected:
    IslandSize _islandSize = IslandSize::Small;
    int32_t _seed = 0;
    std::shared_ptr<IslandResourceCollector> _islandResourceCollector;
};

// A generator whose places download their templates before anything is made.
class AsyncBaseGenerator : public BaseGenerator {
public:
    // Every place that started loading has its answer.
    bool IsAllSpawnerResponseComplete();
    // Makes the templates of the places that started loading.
    void SpawnTemplates();

protected:
    virtual std::vector<engine::Ref<IslandResourceItemSpawn>>& Places() = 0;
    // Shuffles the places with the seed and starts loading the first `count` of them.
    void LoadShuffled(int32_t count);
};

}  // namespace Torvane::Island
