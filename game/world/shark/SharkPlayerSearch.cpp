/*
 * Answers whether a player is near or visible, with an overlap sphere for hearing and a sight test
 * for seeing, both on `playerAttacLayer`.
 */
#include "game/world/shark/SharkPlayerSearch.hpp"

#include <span>

#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "game/world/ai/AIUtility.hpp"

namespace Torvane::AI {

bool SharkPlayerSearch::IsHearPlayer() {
    // Only a count above zero matters, so four result slots suffice however many colliders
    // overlap.
    return engine::Physics::OverlapSphereNonAlloc(transform().position(), hearDistance,
                                                  std::span(hearColliderResults), playerAttacLayer) > 0;
}

bool SharkPlayerSearch::IsSeePlayer() const {
    const engine::Transform& eye = pointOfView ? *pointOfView : transform();
    return AIUtility::WithinSight(eye, engine::Vector3{0.0f}, fieldOfViewAngle, viewDistance,
                                  playerAttacLayer, engine::Vector3{0.0f}, ~playerAttacLayer) != nullptr;
}

}  // namespace Torvane::AI
