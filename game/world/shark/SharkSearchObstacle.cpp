/*
 * Casts a ray forward from a probe pinned to `_waterLevel` and turns the hit into a goal height
 * for the shark. Update resets only the probe's height, leaving x and z alone.
 */
#include "game/world/shark/SharkSearchObstacle.hpp"

#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Physics.hpp"
#include "game/utils/components/LayerManager.hpp"

namespace Torvane::AI {

void SharkSearchObstacle::Update() {
    engine::Vector3 position = transform().position();
    position.y = _waterLevel;
    transform().SetPosition(position);
}

engine::Vector3 SharkSearchObstacle::GetNewDeep(const engine::Vector3& sharkPosition, bool& hasObstacle) {
    const LayerManager* layers = LayerManager::Instance();
    _sharkObstacle = {};
    hasObstacle = engine::Physics::Raycast(transform().position(), transform().forward(), _sharkObstacle,
                                           _rayLength, layers ? layers->dovoLayerMask : 0);
    const engine::Transform* hit = hasObstacle ? _sharkObstacle.transform() : nullptr;
    // The distance runs to the hit object's origin. At 12 units `hasObstacle` is true but the goal
    // stays at -0.13; at 10 or less it becomes -1.0.
    const bool dive = hit && engine::Distance(hit->position(), sharkPosition) <= _obstacleDistanceDeep;
    return {sharkPosition.x, dive ? MAX_DEPTH : MIN_DEPTH, sharkPosition.z};
}

}  // namespace Torvane::AI
