#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

namespace engine {
class Collider;
}

namespace Torvane::Weapons {

class PlayerBaseWeapon;

using PvPTargetList = std::vector<engine::Ref<engine::SceneObject>>;

// Hits another player that a weapon's trigger touched, once per window: listed and damaged unless
// listed already or the owner itself. The caller tests the weapon's own conditions first.
bool HitPvPTarget(PlayerBaseWeapon& weapon, PvPTargetList& attackedObjects, engine::Collider& other,
                  AbstractDamagable::DamageType damageType);

}  // namespace Torvane::Weapons
