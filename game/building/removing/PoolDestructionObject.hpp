#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace Torvane::Building {

class BasePoolingBuilding;

// The removable part of a piece, on a child object with a collider.
class PoolDestructionObject : public engine::Behaviour {
public:
    engine::Ref<BasePoolingBuilding> BuildItem;
    int32_t parentNetViewId = -1;  // the lost raft carrying the piece, -1 for the player's raft
};

}  // namespace Torvane::Building
