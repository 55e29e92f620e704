#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "game/world/generation/BaseGenerator.hpp"
#include "game/world/generation/IslandResourceItemSpawn.hpp"

namespace Torvane::Island {

// Plants: the first places of the shuffled list, as many as the island's size allows.
class FlowerGenerator : public AsyncBaseGenerator {
public:
    std::vector<engine::Ref<IslandResourceItemSpawn>> flowerSpawners;

    virtual int32_t GetCount(IslandSize /*size*/) const { return 0; }
    void Generate() override { LoadShuffled(GetCount(_islandSize)); }

protected:
    std::vector<engine::Ref<IslandResourceItemSpawn>>& Places() override { return flowerSpawners; }
};

// A plant generator with a fixed count per island size.
template <int32_t Small, int32_t Medium, int32_t Large>
class SizedFlowerGenerator : public FlowerGenerator {
public:
    static constexpr SizeCounts kCounts{Small, Medium, Large};
    int32_t GetCount(IslandSize size) const override { return kCounts.Of(size); }
};

class HerbarGenerator final : public SizedFlowerGenerator<6, 10, 20> {};
class PoinsettiaGenerator final : public SizedFlowerGenerator<5, 8, 15> {};
class StrelitziaGenerator final : public SizedFlowerGenerator<3, 6, 9> {};

// Places with an index below the island size's maximum, after the shuffle.
class PlacesBelowMaxGenerator : public AsyncBaseGenerator {
public:
    std::vector<engine::Ref<IslandResourceItemSpawn>> spawners;

    virtual float GetMaxCount(IslandSize size) const = 0;
    void Generate() override;

protected:
    std::vector<engine::Ref<IslandResourceItemSpawn>>& Places() override { return spawners; }
};

class ResourceGenerator final : public PlacesBelowMaxGenerator {
public:
    static constexpr SizeCounts kCounts{3, 6, 9};
    float GetMaxCount(IslandSize size) const override { return static_cast<float>(kCounts.Of(size)); }
};

}  // namespace Torvane::Island

// The rocks of an island.
class MineralGenerator : public Torvane::Island::PlacesBelowMaxGenerator {
public:
    float GetMaxCount(Torvane::Island::IslandSize /*size*/) const override { return 0.0f; }
};

namespace Torvane::Island::Minerals {

// A rock generator with a fixed count per island size.
template <int32_t Small, int32_t Medium, int32_t Large>
class SizedMineralGenerator : public MineralGenerator {
public:
    static constexpr SizeCounts kCounts{Small, Medium, Large};
    float GetMaxCount(IslandSize size) const override { return static_cast<float>(kCounts.Of(size)); }
};

class CoilGenerator final : public SizedMineralGenerator<3, 4, 6> {};
class CopperGenerator final : public SizedMineralGenerator<0, 3, 4> {};
class IronGenerator final : public SizedMineralGenerator<0, 4, 8> {};
class StoneGenerator final : public SizedMineralGenerator<2, 4, 5> {};
class SulfurGenerator final : public SizedMineralGenerator<0, 0, 2> {};

}  // namespace Torvane::Island::Minerals
