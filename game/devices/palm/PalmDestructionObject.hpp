#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"

class PalmBox;
class ParticleDestructionView;

namespace Torvane::Building {

// The palm box's removable part: chopping a planted palm grown at least a quarter cuts it for
// planks and keeps the box; any other chop removes the box like any piece.
class PalmDestructionObject : public PoolDestructionObject {
public:
    static constexpr float kHarvestGrowth = 0.25f;

    engine::Ref<PalmBox> palmBox;
    engine::Ref<ParticleDestructionView> _particleDestructionView;

    void DestroyObject(Player* instigator) override;
    // The planks a palm grown that far gives: a tenth of growth each, rounded down.
    static int32_t PlanksFor(float growth);

private:
    bool CanHarvest() const;
    void Harvest(Player* instigator);
    void Burst() const;
};

}  // namespace Torvane::Building
