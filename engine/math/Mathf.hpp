#pragma once

#include <cstdint>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive float; Approximately() scales it as its absolute floor.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Clamp(float value, float min, float max);
int32_t Clamp(int32_t value, int32_t min, int32_t max);
float Clamp01(float value);

// Interpolation from a (t = 0) to b (t = 1); Lerp clamps t to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);

// Steps current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// As MoveTowards, for angles in degrees, going the short way round.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring towards target that settles in about smoothTime seconds.
// `velocity` carries the spring's state from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// t wrapped into the range 0..length.
float Repeat(float t, float length);
// t bounced back and forth between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference from current to target in degrees, in [-180, 180].
float DeltaAngle(float current, float target);

// Equal within a relative 1e-6, or within 8 * kEpsilon near zero.
bool Approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

}  // namespace engine
