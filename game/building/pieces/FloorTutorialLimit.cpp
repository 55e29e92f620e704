/*
 * Switches the tutorial's edge walls so that the raft's outer rim is closed and the joints between
 * floors are open. Fill ties each wall to its box and its floor; the ray test then compares floor
 * ids to tell a joint from a free edge. OnTutorialFloorChanged drives this whenever a floor is
 * built or removed, and does nothing outside the tutorial.
 */
#include "game/building/pieces/FloorTutorialLimit.hpp"

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Physics.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/world/EnemyManager.hpp"

namespace Torvane::Building {

void FloorTutorialLimit::Fill() {
    boxCollider = GetComponent<engine::BoxCollider>();
    floor = GetComponentInParent<BasePoolingBuilding>(true);
}

void FloorTutorialLimit::SetEnabled(bool enabled) {
    if (boxCollider) boxCollider->SetEnabled(enabled);
}

void SetLimitsEnabled(std::span<const engine::Ref<FloorTutorialLimit>> limits, bool enabled) {
    for (const engine::Ref<FloorTutorialLimit>& limit : limits)
        if (limit) limit->SetEnabled(enabled);
}

void OffLimitersTowardsNeighbour(const BasePoolingBuilding& floor, std::span<engine::RaycastHit> hits,
                                 const engine::Vector3& origin, const engine::Vector3& direction,
                                 float length) {
    const LayerManager* layers = LayerManager::Instance();
    // Without a layer manager the mask has no layer set, so no limit is looked for.
    const int32_t mask = layers ? layers->tutorialLimitsMaks : 0;
    const int count = engine::Physics::RaycastNonAlloc(engine::Ray(origin, direction), hits, length, mask);
    std::vector<FloorTutorialLimit*> met;
    for (int i = 0; i < count; ++i) {
        if (!hits[i].collider) continue;
        auto* limit = hits[i].collider->GetComponent<FloorTutorialLimit>();
        if (!limit) continue;
        // Collected before the owner is checked, because the floor's own wall at a joint must go
        // as well as the neighbour's.
        met.push_back(limit);
        // For floor 4, hits on a limit of 4 and then one of 7 switch both off; a hit on 4 alone is
        // a free edge and stays closed.
        if (limit->floor && limit->floor->id != floor.id) {
            for (FloorTutorialLimit* collected : met) collected->SetEnabled(false);
            return;
        }
    }
}

void OnTutorialFloorChanged(std::span<const engine::Ref<FloorTutorialLimit>> ownLimits, bool built) {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || !tutorial->IsTutor()) return;
    if (built && tutorial->floorWaitBuilding) tutorial->floorWaitBuilding = false;
    // While a shark is active the floor's own walls are left as they are.
    if (!EnemyManager::IsActiveAnyEnemyType(EnemyManager::EnemyType::Shark))
        SetLimitsEnabled(ownLimits, true);
    // Has to follow the switch-on above: the new test opens the joints again, and in the reverse
    // order walls would stay up between adjoining floors.
    tutorial->UpdateTutorialLimiters();
}

}  // namespace Torvane::Building
