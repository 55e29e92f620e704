#pragma once

#include "engine/physics/Shape.hpp"

// Helpers shared by the shape queries' files.
namespace engine::geometry::detail {

constexpr float kParallel = 1e-9f;

inline Vector3 ToLocal(const ConvexShape& box, const Vector3& point) {
    return glm::conjugate(box.rotation) * (point - box.a);
}
inline Vector3 ToWorld(const ConvexShape& box, const Vector3& local) {
    return box.rotation * local + box.a;
}

// Exact closest points of a segment and a box; returns the squared distance.
float ClosestSegmentBox(const Vector3& p0, const Vector3& p1, const ConvexShape& box, Vector3& onSegment,
                        Vector3& onBox);

}  // namespace engine::geometry::detail
