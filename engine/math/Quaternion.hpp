#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.hpp"

namespace engine {

using Quaternion = glm::quat;

inline constexpr Quaternion kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees, applied Z first, then X, then Y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3{x, y, z});
}

// Euler angles in degrees, each in [0, 360), that Euler() turns back into the same rotation.
Vector3 EulerAngles(const Quaternion& rotation);

// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::up);

Quaternion AngleAxis(float degrees, const Vector3& axis);

// Spherical and normalised linear interpolation the short way round; t is clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);

// Angle in degrees, in [0, 180], of the rotation that takes a to b.
float Angle(const Quaternion& a, const Quaternion& b);

Quaternion Inverse(const Quaternion& rotation);

// Rotates from towards to by at most maxDegreesDelta, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

// The shortest rotation that turns direction `from` into direction `to`.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

}  // namespace engine
