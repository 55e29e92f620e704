#pragma once

#include "engine/core/Object.hpp"
#include "engine/render/WorldText.hpp"
#include "game/devices/lift/LiftControlPiece.hpp"

namespace Torvane::Building {

// A floor display: shows the floor its lift's platform is on, the bottom floor as 1, or "0" without
// a lift.
class LiftDisplayBaseBuilding : public LiftControlPiece<Enums::BuildItemId::LiftDisplay, SBILiftDisplay,
                                                        &SavingDataLists::liftDisplays> {
public:
    engine::Ref<engine::WorldText> displayText;

    void UpdateView();
    void OnBuildHammer() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLiftsChanged() override;
    void OnBound() override { UpdateView(); }

private:
    void OnFloorChanged(int32_t floorIndex);
};

}  // namespace Torvane::Building
