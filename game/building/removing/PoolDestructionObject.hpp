#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class Player;

namespace Torvane::Building {

class BasePoolingBuilding;

// The removable part of a piece, on a child object with a collider.
class PoolDestructionObject : public engine::Behaviour {
public:
    engine::Ref<BasePoolingBuilding> BuildItem;
    int32_t parentNetViewId = -1;  // the lost raft carrying the piece, -1 for the player's raft

    // Takes the piece and every piece standing on it (by the world document's records) back to
    // their pools, without any message; nothing when the piece has no record.
    void RemoveBuildableForce(bool returnResources);
    // The player's chop: the piece comes down with everything on it.
    virtual void DestroyObject(Player* instigator);
};

}  // namespace Torvane::Building
