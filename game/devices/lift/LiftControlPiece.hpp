#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"

namespace Torvane::Building {

// A piece that controls or shows the base lift nearest to it: a lift button or a lift display. It
// binds when built, takes its saved lift back when loaded (the nearest one when that is gone), and
// rebinds whenever any lift piece is built or a section removed. Its record keeps the lift it was
// built with.
template <Enums::BuildItemId T, class Record, auto List>
class LiftControlPiece : public PoolingPiece<T, Record, List> {
public:
    int32_t idLift = -1;
    engine::Ref<LiftBaseBuilding> liftControl;

    // The nearest base lift, at any range; none without one.
    void FindNearestLift();

    void Load(const SavingBuildableItem& record) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FillOwnFields(Record& record) override;
    // A lift piece was built or a section removed.
    virtual void OnLiftsChanged() { FindNearestLift(); }
    // The piece's lift was (re)bound.
    virtual void OnBound() {}

private:
    engine::Routine BindAfterLoad();
};

extern template class LiftControlPiece<Enums::BuildItemId::LiftButton, SBILiftButton,
                                       &SavingDataLists::liftButtons>;
extern template class LiftControlPiece<Enums::BuildItemId::LiftDisplay, SBILiftDisplay,
                                       &SavingDataLists::liftDisplays>;

}  // namespace Torvane::Building
