/*
 * Casts one ray downwards and falls back to its start, so callers get a usable position without
 * checking for a hit.
 */
#include "game/world/generation/GroundBelow.hpp"

#include "engine/physics/Physics.hpp"

namespace Torvane::Island {

engine::Vector3 GroundBelow(const engine::Vector3& origin, float distance) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(origin, engine::Vector3{0.0f, -1.0f, 0.0f}, hit, distance)) return hit.point;
    return origin;
}

}  // namespace Torvane::Island
