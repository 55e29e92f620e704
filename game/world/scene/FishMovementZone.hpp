#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/Colliders.hpp"

// The box in which aquarium fish swim.
class FishMovementZone : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> Collider;

    // A random point of the box, in world space.
    engine::Vector3 RandomPoint() const;
    // The nearest point of the box, each local axis clamped on its own.
    engine::Vector3 Clamp(const engine::Vector3& worldPoint) const;

private:
    engine::Vector3 HalfSize() const;
};
