/*
 * Box arithmetic for overlap tests, merging and tree costs; the tests work on centre distances,
 * and merging goes through the corners.
 */
#pragma once

#include "engine/math/Vector.hpp"

namespace engine {

// An axis-aligned box in world space, as a centre and half extents.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    bool Contains(const Vector3& point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
    }
    bool Intersects(const Bounds& other) const {
        // Boxes overlap when, on each axis, their centres are no farther apart than the sum of the
        // half extents; touching counts.
        return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    // The amount is added to the full size, so Expand(1) moves each face out by 0.5.
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    float SurfaceArea() const {
        const Vector3 s = size();
        return 2.0f * (s.x * s.y + s.y * s.z + s.z * s.x);
    }
};

}  // namespace engine
