#pragma once

#include "engine/math/Vector.hpp"

namespace engine {

float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);

// Unit vector in the direction of v, or zero when v is too short to have a direction.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);

// Unsigned angle between the directions in degrees, in [0, 180]; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle() signed by the sense of rotation about `axis`.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// v without its component along the plane normal.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

// t is clamped to [0, 1].
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
// Steps current towards target by at most maxDistanceDelta, never past it.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// v shortened to maxLength when it is longer.
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

}  // namespace engine
