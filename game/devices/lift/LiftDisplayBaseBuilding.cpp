/*
 * Redraws the floor number when something that decides it may have changed: the piece is built or
 * bound, lifts are built or removed, or a platform changes floor.
 */
#include "game/devices/lift/LiftDisplayBaseBuilding.hpp"

#include <string>

#include "engine/text/TextFormat.hpp"

namespace Torvane::Building {

void LiftDisplayBaseBuilding::UpdateView() {
    if (!displayText) return;
    // Floor indices start at 0, so a platform at height 5.0 has index 2 and shows 3.
    displayText->SetText(
        liftControl ? engine::FormatText("{0}", std::to_string(liftControl->GetCurrentFloorIndex() + 1))
                    : std::string("0"));
}

void LiftDisplayBaseBuilding::OnBuildHammer() {
    LiftControlPiece::OnBuildHammer();
    UpdateView();
}

void LiftDisplayBaseBuilding::OnEnable() {
    LiftControlPiece::OnEnable();
    LiftBaseBuilding::LiftFloorChanged().Subscribe(this, &LiftDisplayBaseBuilding::OnFloorChanged);
}

void LiftDisplayBaseBuilding::OnDisable() {
    LiftBaseBuilding::LiftFloorChanged().Unsubscribe(this, &LiftDisplayBaseBuilding::OnFloorChanged);
    LiftControlPiece::OnDisable();
}

void LiftDisplayBaseBuilding::OnLiftsChanged() {
    FindNearestLift();
    UpdateView();
}

// Every lift's floor change redraws every display.
void LiftDisplayBaseBuilding::OnFloorChanged(int32_t /*floorIndex*/) {
    // The event does not say which lift its index belongs to, so the display asks its own lift.
    UpdateView();
}

}  // namespace Torvane::Building
