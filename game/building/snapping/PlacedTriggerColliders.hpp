#pragma once

#include "engine/core/Object.hpp"
#include "game/building/BaseBuilding.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"

namespace Torvane::Building {

// The Christmas tree's place: the tree costs the item it was chosen from, not a recipe.
class ChristmasTreeBuildTriggerCollider : public BaseBuildTriggerCollider {
public:
    BaseBuildTriggerCollider* HandleBuilding(Enums::BuildItemId type, engine::RaycastHit& hit,
                                             bool forceBuild, Player* instigator) override;
};

// A carpet's place on a floor: the carpet hangs on the snap set's `parentTransform`.
class FloorCarpetBuildTriggerCollider : public BaseBuildTriggerCollider {
public:
    BaseBuildTriggerCollider* HandleBuilding(Enums::BuildItemId type, engine::RaycastHit& hit,
                                             bool forceBuild, Player* instigator) override;
    BaseBuildTriggerCollider* HandleMoving(engine::RaycastHit& hit, bool forceMove, Player* instigator,
                                           MovableBuildingTrigger& marker) override;
};

// A place whose piece and preview may depend on the type of the piece it is attached to.
class ParentableBuildTriggerCollider : public BaseBuildTriggerCollider {
public:
    bool useParentableDependTemplate = false;
    Enums::BuildItemId parentBuildType = Enums::BuildItemId::None;
    engine::Ref<PhantomScript> _phantom;  // the preview it placed last

    BaseBuildTriggerCollider* HandleBuilding(Enums::BuildItemId type, engine::RaycastHit& hit,
                                             bool forceBuild, Player* instigator) override;
    BaseBuildTriggerCollider* HandleMoving(engine::RaycastHit& hit, bool forceMove, Player* instigator,
                                           MovableBuildingTrigger& marker) override;
    void OnBuildOut() override;

private:
    void ShowPreview(Enums::BuildItemId type, engine::RaycastHit& hit, Player* instigator);
    engine::Transform* ParentTransform() const;
};

// A window frame's fixed place in a window: the frame's piece depends on the window's type.
class WindowFrameBuildTriggerCollider : public BaseBuildTriggerCollider {
public:
    engine::Ref<BaseBuilding> _baseBuilding;
    engine::Ref<PhantomScript> windowFramePhantom;

    BaseBuildTriggerCollider* HandleBuilding(Enums::BuildItemId type, engine::RaycastHit& hit,
                                             bool forceBuild, Player* instigator) override;
    BaseBuildTriggerCollider* HandleMoving(engine::RaycastHit& hit, bool forceMove, Player* instigator,
                                           MovableBuildingTrigger& marker) override;
    void OnBuildOut() override;
};

}  // namespace Torvane::Building
