/*
 * Computes new values from vectors and leaves its arguments unchanged. Most functions stand alone
 * and work component by component or through the engine's vector math; Random also draws from the
 * generator shared through the engine, so a call affects later draws.
 */
#include "game/utils/extensions/z_VectorExtension.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"

namespace z_VectorExtension {

namespace {

float ClampAngle(float angle, float min, float max) {
    // Brings angles given as 0 to 360 into the signed range of the limits. With limits -45 and 45,
    // 350 becomes -10 and is kept; unwrapped it would be clamped to 45.
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

}  // namespace

float Max(const engine::Vector2& v) {
    return v.x > v.y ? v.x : v.y;
}

float Max(const engine::Vector3& v) {
    float largest = v.x;
    if (v.y > largest) largest = v.y;
    if (v.z > largest) largest = v.z;
    return largest;
}

engine::Vector3 SetY(const engine::Vector3& v, float y) {
    return {v.x, y, v.z};
}

float Random(const engine::Vector2& range) {
    return engine::SharedRandom().Range(range.x, range.y);
}

engine::Vector3 ClampAngles(const engine::Vector3& value, const engine::Vector3& min,
                            const engine::Vector3& max) {
    return {ClampAngle(value.x, min.x, max.x), ClampAngle(value.y, min.y, max.y),
            ClampAngle(value.z, min.z, max.z)};
}

engine::Vector3 ScaleCopy(const engine::Vector3& a, const engine::Vector3& b) {
    return a * b;
}

engine::Quaternion DirToRotation(const engine::Vector3& direction) {
    constexpr float kShortest = 9.99999944e-11f;
    // Compares squared lengths, so about 1e-10 here means a length of 1e-5. A vector this short
    // gives LookRotation no usable direction.
    if (engine::SqrMagnitude(direction) < kShortest) return engine::kIdentityRotation;
    return engine::LookRotation(direction, engine::vec3::up);
}

float DistanceTo(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Distance(a, b);
}

float DistanceTo(const engine::Transform& a, const engine::Transform& b) {
    return engine::Distance(a.position(), b.position());
}

bool IsVerticalNormal(const engine::Vector3& v, float tolerance) {
    // For a vector of unit length, which the test expects, d is the cosine of the angle to up. A
    // tolerance of 0.5 accepts d above 0.5 or below -0.5, that is, less than 60 degrees from the
    // vertical.
    const float d = glm::dot(v, engine::vec3::up);
    return d < tolerance - 1.0f || d > 1.0f - tolerance;
}

bool AlmostEqual(const engine::Vector3& a, const engine::Vector3& b, float precision) {
    return std::abs(a.x - b.x) <= precision && std::abs(a.y - b.y) <= precision &&
           std::abs(a.z - b.z) <= precision;
}

}  // namespace z_VectorExtension
