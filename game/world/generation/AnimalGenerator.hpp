#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/world/generation/BaseGenerator.hpp"
#include "game/world/generation/IslandAnimalSpawner.hpp"

namespace Torvane::Island {

// Puts the generator's animal at the first places of the shuffled spawners, as many as the
// island's size allows.
class AnimalGenerator : public BaseGenerator {
public:
    std::vector<engine::Ref<IslandAnimalSpawner>> animalSpawners;
    std::string _assetReference;  // the animal template

    virtual int32_t GetLimitCount(IslandSize /*size*/) const { return 0; }
    void Generate() override;
    // Every spawner makes its animal again where it was last.
    void RespawnAnimals();

private:
    void RegisterNetTemplate() const;
};

// An animal generator with a fixed count per island size.
template <int32_t Small, int32_t Medium, int32_t Large>
class SizedAnimalGenerator : public AnimalGenerator {
public:
    static constexpr SizeCounts kCounts{Small, Medium, Large};
    int32_t GetLimitCount(IslandSize size) const override { return kCounts.Of(size); }
};

class CabanGenerator final : public SizedAnimalGenerator<1, 2, 3> {};
class DeerGenerator final : public SizedAnimalGenerator<2, 4, 6> {};

}  // namespace Torvane::Island
