/*
 * Measures, normalises and moves vectors with GLM arithmetic in single precision. Functions that
 * divide by a length deal with zero or near-zero input first, so a zero vector does not turn into
 * NaN.
 */
#include "engine/math/VectorMath.hpp"

#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

constexpr float kMinNormalizeLength = 1e-5f;

template <glm::length_t N>
glm::vec<N, float> NormalizedVector(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    // A length of 1e-5 or less yields zero, so callers must not assume a unit result.
    return length > kMinNormalizeLength ? v / length : glm::vec<N, float>(0.0f);
}

}  // namespace

float Magnitude(const Vector2& v) {
    return glm::length(v);
}
float Magnitude(const Vector3& v) {
    return glm::length(v);
}
float SqrMagnitude(const Vector2& v) {
    return glm::dot(v, v);
}
float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
float Distance(const Vector2& a, const Vector2& b) {
    return glm::length(a - b);
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

Vector2 Normalized(const Vector2& v) {
    return NormalizedVector(v);
}
Vector3 Normalized(const Vector3& v) {
    return NormalizedVector(v);
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float normalSqr = SqrMagnitude(planeNormal);
    if (normalSqr < 1e-12f) return v;
    // Dividing by the squared length means planeNormal need not be a unit vector: (1, 2, 0) with
    // normal (0, 2, 0) gives (1, 0, 0).
    return v - planeNormal * (glm::dot(v, planeNormal) / normalSqr);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = Magnitude(toTarget);
    // The zero test matters for a negative step, which would otherwise divide by zero when already
    // at the target.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = SqrMagnitude(v);
    if (sqrLength <= maxLength * maxLength) return v;
    // With maxLength 2, (3, 4, 0) has length 5 and becomes (1.2, 1.6, 0).
    return v / std::sqrt(sqrLength) * maxLength;
}

}  // namespace engine
