/*
 * Scalar helpers that build on each other: the clamps carry the interpolations, Repeat carries
 * PingPong and DeltaAngle, and DeltaAngle carries MoveTowardsAngle. They keep no state;
 * SmoothDamp's velocity belongs to the caller, who must pass the same variable on each call.
 */
#include "engine/math/Mathf.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    return value < min ? min : (value > max ? max : value);
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // Works for a falling range as well: from 10 to 0, the value 2.5 gives 0.75. The test for
    // equal ends avoids a division by zero.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself makes the movement end exactly there instead of stepping back
    // and forth around it. A negative maxDelta steps away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta, not at target, to go the short way. From 358 towards 10 by 5 this
    // gives 363: the result is not wrapped.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limits the speed by pulling the target closer: with maxSpeed 10 and smoothTime 0.5, the
    // spring sees a distance of at most 5.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float reachableTarget = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = reachableTarget + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

float Repeat(float t, float length) {
    // Rounding down, not towards zero, makes negative input wrap upwards: -30 in 360 gives 330.
    // The clamp catches rounding errors at the ends. The length must not be 0, since it divides t.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // Wraps over a there-and-back trip of twice the length: 5 with length 3 stays 5, then folds to
    // 3 - 2 = 1.
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    // From 10 to 350 this is 340, which the next line turns into -20. A difference of exactly 180
    // stays positive.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Approximately(float a, float b) {
    // The absolute floor keeps the tolerance above zero, as the strict comparison would otherwise
    // find 0 unequal to 0.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace engine
