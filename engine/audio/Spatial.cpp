#include "engine/audio/Spatial.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kQuarterTurn = 1.5707964f;

StereoGain Panned(float gain, float pan) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.5f * kQuarterTurn;
    return {gain * std::cos(angle), gain * std::sin(angle)};
}

}  // namespace

StereoGain Centred() {
    return Panned(1.0f, 0.0f);
}

StereoGain Spatialize(const Vector3& source, const Attributes3D& listener, float minDistance,
                      float maxDistance) {
    const Vector3 offset = source - listener.position;
    const float distance = glm::length(offset);
    if (distance >= maxDistance) return {};
    const float nearest = std::max(minDistance, 1e-3f);
    const float rolloff = distance <= nearest ? 1.0f : nearest / distance;
    // The last stretch before the limit fades linearly so the edge is not heard as a step.
    const float edge =
        std::clamp((maxDistance - distance) / (0.25f * (maxDistance - nearest) + 1e-3f), 0.0f, 1.0f);
    // Facing +z with +y up, +x is to the right.
    const Vector3 right = glm::cross(listener.up, listener.forward);
    const float rightLength = glm::length(right);
    const float pan =
        distance > 1e-4f && rightLength > 1e-4f ? glm::dot(offset, right) / (distance * rightLength) : 0.0f;
    return Panned(rolloff * edge, pan);
}

}  // namespace engine
