#pragma once

#include "engine/core/Object.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"

namespace Torvane::Building {

// The place of a lift section stacked on a lift: the new section takes the lift at the root of
// its hierarchy as its parent lift, which then reaches one floor higher.
class LiftExpandTriggerCollider : public BaseBuildTriggerCollider {
public:
    engine::Ref<engine::Transform> attachParentTransform;

    BaseBuildTriggerCollider* HandleBuilding(Enums::BuildItemId type, engine::RaycastHit& hit,
                                             bool forceBuild, Player* instigator) override;
    BaseBuildTriggerCollider* HandleMoving(engine::RaycastHit& hit, bool forceMove, Player* instigator,
                                           MovableBuildingTrigger& marker) override;

protected:
    // The preview posed without rotation and its extra parts hidden for the local player.
    void ShowPreview(Enums::BuildItemId type, engine::RaycastHit& hit, Player* instigator,
                     PhantomScript* extrasOf);
    // The preview shown; once the action is taken a new piece of the type from its pool under
    // the attach parent, posed like `poseFrom`, with the build sound and the holder straightened.
    BasePoolingBuilding* PlaceNewPiece(Enums::BuildItemId type, engine::RaycastHit& hit, bool forceBuild,
                                       Player* instigator, PhantomScript* poseFrom);
    // The same for the marker's piece being moved here, posed like the type's cached preview.
    BasePoolingBuilding* PlaceMovedPiece(engine::RaycastHit& hit, bool forceMove, Player* instigator,
                                         MovableBuildingTrigger& marker, PhantomScript* extrasOf);
};

// The place of a stove extension: the extension is built onto the closest stove above it.
class KaminExpandTriggerCollider : public LiftExpandTriggerCollider {
public:
    BaseBuildTriggerCollider* HandleBuilding(Enums::BuildItemId type, engine::RaycastHit& hit,
                                             bool forceBuild, Player* instigator) override;
    BaseBuildTriggerCollider* HandleMoving(engine::RaycastHit& hit, bool forceMove, Player* instigator,
                                           MovableBuildingTrigger& marker) override;
};

}  // namespace Torvane::Building
