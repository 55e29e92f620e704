/*
 * Builds, blends and measures rotations on top of glm, with angles in degrees at the interface and
 * radians inside. Two facts shape most of the code: q and -q are the same rotation, so dot
 * products are compared by size or have their sign corrected, and rounding can push values just
 * past the domain of acos or asin. Degenerate directions give the identity rotation instead of
 * NaN.
 */
#include "engine/math/Quaternion.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.hpp"
#include "engine/math/VectorMath.hpp"

namespace engine {
namespace {

// Dot products this close to 1 are the same rotation.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));  // glm::slerp takes the short way round
}

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 needs the added 360 to become 270. For a tiny negative angle
    // that sum rounds to 360 itself, which the last line turns into 0.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length <= 1e-12f) return kIdentityRotation;
    return glm::angleAxis(degrees * kDeg2Rad, axis / length);
}

Quaternion Euler(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(degrees.x * kDeg2Rad, vec3::right);
    const Quaternion qy = glm::angleAxis(degrees.y * kDeg2Rad, vec3::up);
    const Quaternion qz = glm::angleAxis(degrees.z * kDeg2Rad, vec3::forward);
    // Applied to a vector, this turns about z first, then x, then y. EulerAngles solves for
    // exactly this order, so the two must change together.
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const Quaternion q = glm::normalize(rotation);
    // Rotation matrix of q = Ry * Rx * Rz; solve for x, then y and z.
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float x;
    float y;
    float z;
    // Near a pitch of 90 degrees both arguments of the usual atan2 calls approach zero and yaw and
    // roll can't be told apart. This branch also keeps a sine rounded past 1 away from asin. Euler
    // angles (90, 30, 10) read back as about (90, 20, 0).
    if (std::fabs(sinX) >= 0.9999995f) {
        // Gimbal lock: fold the roll into the yaw.
        x = std::copysign(90.0f, sinX);
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
        z = 0.0f;
    } else {
        x = std::asin(sinX) * kRad2Deg;
        // Both arguments carry the factor cos x, which is positive in this branch and cancels in
        // atan2; the same holds for z.
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    return {Wrap360(x), Wrap360(y), Wrap360(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length <= 1e-12f) return kIdentityRotation;
    const Vector3 f = forward / length;
    // Up needs to be neither of unit length nor perpendicular to forward; it only picks the plane
    // in which the final up axis lies.
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) <= 1e-6f) {
        // Up parallel to forward: take any perpendicular right.
        r = glm::cross(std::fabs(f.y) < 0.99f ? vec3::up : vec3::right, f);
    }
    r = glm::normalize(r);
    // Recomputed from the two unit axes, so the matrix is a pure rotation, as quat_cast requires.
    const Vector3 u = glm::cross(f, r);
    glm::mat3 basis{r, u, f};
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // Flipping b's sign keeps the rotation but blends along the shorter arc; without it, nearly
    // opposite quaternions could cancel to almost zero before the normalisation.
    const Quaternion nearB = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + nearB * t);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal, because acos is imprecise this
    // close to 1.
    return dot > kSameRotationDot ? 0.0f : 2.0f * std::acos(dot) * kRad2Deg;
}

Quaternion Inverse(const Quaternion& rotation) {
    return glm::inverse(rotation);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // The exact comparison works because Angle returns a literal 0 for near-equal rotations. It
    // snaps to the target and avoids dividing by zero.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshooting.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = Normalized(from);
    const Vector3 t = Normalized(to);
    if (f == vec3::zero || t == vec3::zero) return kIdentityRotation;
    const float dot = glm::dot(f, t);
    if (dot > kSameRotationDot) return kIdentityRotation;
    // Must be handled before the general case, where both 1 + dot and the cross product would be
    // close to zero and leave nothing to normalise.
    if (dot < -kSameRotationDot) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        const Vector3 helper = std::fabs(f.x) < 0.9f ? vec3::right : vec3::up;
        return AngleAxis(180.0f, glm::cross(f, helper));
    }
    // The half-way quaternion: w = 1 + cos, xyz = sin * axis, normalised.
    const Vector3 axis = glm::cross(f, t);
    // For directions 90 degrees apart, w is 1 and the axis has length 1, so w normalises to 0.707,
    // the cosine of the half angle, 45 degrees.
    return glm::normalize(Quaternion{1.0f + dot, axis.x, axis.y, axis.z});
}

}  // namespace engine
