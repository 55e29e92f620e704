#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"

namespace engine {

// How a tweened value of each kind interpolates, measures distance and steps per loop.
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Distance(float a, float b) { return b > a ? b - a : a - b; }
    static float Offset(float a, float b, float loops) { return (b - a) * loops; }
    static float Add(float a, float b) { return a + b; }
};

template <class V>
requires std::is_same_v<V, Vector2> || std::is_same_v<V, Vector3> || std::is_same_v<V, Vector4>
struct TweenValue<V> {
    static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
    static float Distance(const V& a, const V& b) { return glm::length(b - a); }
    static V Offset(const V& a, const V& b, float loops) { return (b - a) * loops; }
    static V Add(const V& a, const V& b) { return a + b; }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static float Distance(const Color& a, const Color& b) {
        return glm::length(Vector4{b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a});
    }
    static Color Offset(const Color& a, const Color& b, float loops) {
        return {(b.r - a.r) * loops, (b.g - a.g) * loops, (b.b - a.b) * loops, (b.a - a.a) * loops};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

// Rotations go the shortest way; distances are angles in degrees.
template <>
struct TweenValue<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return glm::normalize(glm::slerp(a, glm::dot(a, b) < 0.0f ? -b : b, t));
    }
    static float Distance(const Quaternion& a, const Quaternion& b) { return Angle(a, b); }
    static Quaternion Offset(const Quaternion& a, const Quaternion& b, float loops) {
        const Quaternion step = b * Inverse(a);
        Quaternion total = kIdentityRotation;
        for (int i = 0; i < static_cast<int>(loops); ++i) total = step * total;
        return total;
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& offset) { return offset * a; }
};

}  // namespace engine
