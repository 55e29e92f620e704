#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"

struct SavingBuildableItem;

namespace Torvane::Building {

// The part of every placed piece that its save record links to: the world-wide id and the steps
// the world document runs on live pieces.
class BasePoolingBuilding : public engine::Behaviour {
public:
    int32_t id = 0;  // 0 while the piece sits in the pool
    bool removed = false;

    virtual void OnActivated() {}
    // Back to the pool's state.
    virtual void OnDeactivated();
    virtual void OnTravelIsland();
    // A piece rebuilt from its record takes the record's id.
    virtual void Load(const SavingBuildableItem& record);
};

}  // namespace Torvane::Building
