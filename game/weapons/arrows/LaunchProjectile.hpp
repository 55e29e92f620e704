#pragma once

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class NetworkView;
}
class BowArrow;

namespace Torvane::Weapons {

class PlayerBaseWeapon;

// Toward the point under the screen centre (1000 units against the arrow mask) from `from`: the
// unit direction, zero when the two nearly meet; without a hit the main camera's forward.
engine::Vector3 AimDirection(PlayerBaseWeapon& tool, const engine::Transform* from);

// A projectile of the template at `at`, released with `force` by the tool's owner: created over
// the network when the tool's view is the local peer's in a room, else taken from the object pool.
BowArrow* LaunchProjectile(PlayerBaseWeapon& tool, engine::NetworkView* view, const std::string& templateName,
                           const engine::Transform* at, const engine::Vector3& force);

}  // namespace Torvane::Weapons
