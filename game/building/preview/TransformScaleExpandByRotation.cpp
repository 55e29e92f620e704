/*
 * Picks the scale that belongs to a facing direction and gives it to each target transform that is
 * still set.
 */
#include "game/building/preview/TransformScaleExpandByRotation.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace Torvane::Building {

void TransformScaleExpandByRotation::UpdateScaleModel(const engine::Vector3& rotation) {
    if (const auto entry = GetScaleByRotation(rotation.y)) SetScale(entry->scale);
}

// With entries at 0 and 90 degrees, y = 87 is 3 away from 90 and takes that entry, while y = 45
// matches neither and takes the first.
std::optional<ScaleByRotation> TransformScaleExpandByRotation::GetScaleByRotation(float y) const {
    if (_scaleByRotations.empty()) return std::nullopt;
    for (const ScaleByRotation& entry : _scaleByRotations)
        if (std::abs(entry.yRotation - y) < EPS) return entry;
    return _scaleByRotations.front();
}

void TransformScaleExpandByRotation::SetScale(const engine::Vector3& scale) {
    for (const engine::Ref<engine::Transform>& target : _transforms)
        if (target) target->SetLocalScale(scale);
}

}  // namespace Torvane::Building
