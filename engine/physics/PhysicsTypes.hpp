#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/math/Ray.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Vector2 textureCoord{0.0f};  // on terrain: the hit's place on the height field, 0..1
    Ref<Collider> collider;

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class CollisionDetectionMode {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};

// Axes along which a body may not move or about which it may not turn, in world space.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

inline RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flags)) != 0;
}

}  // namespace engine
