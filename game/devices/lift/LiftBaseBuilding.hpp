#pragma once

#include <cstdint>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// A lift section: the base lift (`Lift`) or a section stacked on it (`LiftExpand`); one class
// serves both, the template sets the type.
class LiftBaseBuilding : public PoolingPiece<Enums::BuildItemId::Lift, SBILift, &SavingDataLists::lifts> {
public:
    static constexpr float FLOOR_HEIGHT = 2.5f;

    int32_t parentLiftId = -1;
    float maxY = FLOOR_HEIGHT;  // top height of the platform's travel
    engine::Ref<engine::SceneObject> movingPlatform;

    void Fill() override { BasePoolingBuilding::Fill(); }
    // A base lift: one floor high, no parent lift, its platform shown.
    void SetAsParent();
    // Stacks this section on the parent lift, which reaches one floor higher.
    void SetParentId(LiftBaseBuilding& parentLift);
    // This stacked section was removed from the world height `sectionHeight` (taken before the
    // removal moved it to its pool): its base lift reaches to one floor below that height, at least
    // one floor, and its platform drops to the new top at once; `Remove` is raised in every case.
    void AssignLiftNewFloorRemove(float sectionHeight);

    // Raised after a section's removal has been handled.
    static engine::Event<>& Remove();
};

}  // namespace Torvane::Building
