#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/world/generation/BaseGenerator.hpp"

class IslandResourcePickable;

namespace Torvane::Island {

// Gives loot to the first trees of the shuffled list, at most `limitTreePerIsland`; the others
// stay without loot.
class TreeGenerator final : public BaseGenerator {
public:
    std::vector<engine::Ref<IslandResourcePickable>> trees;
    int32_t limitTreePerIsland = 25;

    void Generate() override;
};

}  // namespace Torvane::Island
