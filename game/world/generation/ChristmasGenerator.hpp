#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "game/world/generation/BaseGenerator.hpp"

class ChristmasSockPickable;
class ChristmasTreePickable;
class IslandResourcePickable;
class KeyDoorPickable;
namespace engine {
class SceneObject;
}

namespace Torvane::Island {

struct ChristmasHouseContainer {
    engine::Ref<engine::SceneObject> christmasHouse;
    std::vector<engine::Ref<ChristmasSockPickable>> christmasSockPickables;
};

// The Christmas island's treasure: socks in the houses, the tree's resources, one of the keys and
// the presents, drawn from the seeded engine generator.
class ChristmasGenerator final : public BaseGenerator {
public:
    // Each house shows two or three of its socks.
    static constexpr int kMinSocks = 2;
    static constexpr int kMaxSocksExclusive = 4;

    std::vector<ChristmasHouseContainer> ChristmasHouseContainers;
    std::vector<engine::Ref<ChristmasTreePickable>> ChristmasTreePickables;
    std::vector<engine::Ref<IslandResourcePickable>> christmasTree;
    std::vector<engine::Ref<KeyDoorPickable>> keysChristmas;
    std::vector<engine::Ref<engine::SceneObject>> keyParticles;  // one per key, same order

    void Generate() override;

private:
    void GenerateSocks(ChristmasHouseContainer& house);
    void ChooseKey();
    void FillGift(ChristmasTreePickable& pickable);
    void Count(const ItemReward& reward);
};

}  // namespace Torvane::Island
