#pragma once

#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A curve through points, walked at constant speed: each segment between two points is split
// into `resolution` straight pieces.
class PathCurve {
public:
    PathCurve(std::vector<Vector3> points, PathType type, int resolution);

    // The point at the fraction t of the whole length.
    Vector3 At(float t) const;
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

private:
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;
};

// Moves the transform from where it is through the waypoints, ending on the last one.
Tween DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
             PathType type = PathType::CatmullRom, int resolution = 10);

}  // namespace engine
