#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/building/pieces/BaseBuildingDamagable.hpp"

namespace Torvane::Building {

class BasePoolingBuilding;

// A place on a floor where a shark bites: biting drains the floor's health, a bite that ends
// restores it.
class SharkAttackPoint : public engine::Behaviour {
public:
    engine::Ref<BaseBuildingDamagable> damagableBuilding;

    // One frame of the bite.
    void AttackUpdate() {
        if (damagableBuilding) damagableBuilding->AttackUpdate();
    }
    void StopAttack() {
        if (damagableBuilding) damagableBuilding->RestoreHP();
    }
};

// A floor's bite points.
class SharkAttackContainer : public engine::Behaviour {
public:
    std::vector<engine::Ref<SharkAttackPoint>> sharkAttackPoints;
};

// On a collider of the spikes piece tagged "SharkSpike": the piece a shark touching it destroys.
class SharkSpikes : public engine::Behaviour {
public:
    engine::Ref<BasePoolingBuilding> spikesBaseBuilding;
};

}  // namespace Torvane::Building
