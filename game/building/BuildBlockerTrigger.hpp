#pragma once

#include "engine/core/Object.hpp"
#include "game/building/BaseBuilding.hpp"

namespace Torvane::Building {

// Marks the collider that stands for its piece in the placement overlap tests.
class BuildBlockerTrigger : public engine::Behaviour {
public:
    engine::Ref<BaseBuilding> buildItem;

    // Names the object "BlockBuilder", puts it on the blocker layer and links the closest piece
    // at or above it.
    void Fill();
};

}  // namespace Torvane::Building
