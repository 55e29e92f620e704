#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"

namespace booted_test {

// The `skip`-th snap place of a piece that offers `type`.
inline Torvane::Building::BaseBuildTriggerCollider& SnapFor(Torvane::Building::BasePoolingBuilding& piece,
                                                            Torvane::Building::Enums::BuildItemId type,
                                                            int skip = 0) {
    for (auto* collider : piece.GetComponentsInChildren<Torvane::Building::BaseBuildTriggerCollider>(true))
        for (const auto& offset : collider->BuildOffsets)
            if (offset.buildId == type && skip-- == 0) return *collider;
    throw std::runtime_error("no snap place for " + engine::EnumName(type));
}

// The piece's free surface on top, where free-standing pieces go.
inline Torvane::Building::BaseBuildTriggerCollider& FreeSurfaceOnTop(
    Torvane::Building::BasePoolingBuilding& piece) {
    for (auto* collider : piece.GetComponentsInChildren<Torvane::Building::BaseBuildTriggerCollider>(true))
        if (collider->gameObject().name() == "Top" && collider->BuildOffsets.empty()) return *collider;
    throw std::runtime_error("no free surface on " + engine::EnumName(piece.buildItemId));
}

// A hit straight down onto a snap place, as the build ray gives it.
inline engine::RaycastHit HitOn(const Torvane::Building::BaseBuildTriggerCollider& snap) {
    engine::RaycastHit hit;
    hit.point = snap.transform().position();
    hit.normal = engine::vec3::up;
    return hit;
}

}  // namespace booted_test
