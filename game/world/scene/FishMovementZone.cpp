/*
 * Supplies fish with positions inside a box, working in the object's local space and converting to
 * world space, so the box follows the object's rotation and scale.
 */
#include "game/world/scene/FishMovementZone.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"

engine::Vector3 FishMovementZone::HalfSize() const {
    // Half extents measured from the object's origin. Without a collider they are zero, so
    // RandomPoint and Clamp both return the object's own position.
    return Collider ? Collider->size() * 0.5f : engine::Vector3{0.0f};
}

engine::Vector3 FishMovementZone::RandomPoint() const {
    const engine::Vector3 half = HalfSize();
    engine::Random& random = engine::SharedRandom();
    const engine::Vector3 local{random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                                random.Range(-half.z, half.z)};
    return transform().TransformPoint(local);
}

engine::Vector3 FishMovementZone::Clamp(const engine::Vector3& worldPoint) const {
    const engine::Vector3 half = HalfSize();
    const engine::Vector3 local = transform().InverseTransformPoint(worldPoint);
    // With half extents (2, 1, 3), a local point (5, 0.5, -4) becomes (2, 0.5, -3); a point
    // already inside keeps its place.
    return transform().TransformPoint(engine::Vector3{std::clamp(local.x, -half.x, half.x),
                                                      std::clamp(local.y, -half.y, half.y),
                                                      std::clamp(local.z, -half.z, half.z)});
}
