/*
 * Runs the pier's gate and the metal anchor's drop and raise. The pier keeps its open flag both in
 * the piece and in its saved record, and TurnGate brings the visible gate into line after a load
 * or a return to the pool. Like a floor, the pier is placed by world pose, rides the waves and
 * refreshes the raft bounds when built. The anchor steps through its states in Use and tells the
 * props controller of each change.
 */
#include "game/building/pieces/EdgePieces.hpp"

#include <vector>

#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/devices/pier/PierInteractionObject.hpp"
#include "game/world/PropsController.hpp"

namespace Torvane::Building {

void PierBaseBuilding::ToggleOpen() {
    // Changes the state and the record only; the gate itself is not turned here.
    _isOpen = !_isOpen;
    if (std::vector<SBIPier>* list = RecordList(false))
        for (SBIPier& record : *list)
            if (record.id == id) {
                record.isOpen = _isOpen;
                break;
            }
}

void PierBaseBuilding::OnBuildHammer() {
    _isOpen = false;
    PoolingPiece::OnBuildHammer();
    floor_detail::InitWave(_waveObjectMover.get());
    floor_detail::RefreshRaftBounds();
}

void PierBaseBuilding::FillOwnFields(SBIPier& record) {
    record.pid = -1;
    floor_detail::WriteWorldPose(transform(), record);
    record.isOpen = false;
}

void PierBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    // TurnGate passes no state along, so the flag has to be reset before the call.
    _isOpen = false;
    TurnGate();
}

void PierBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBIPier*>(&record);
    // A record of another type leaves the gate closed.
    _isOpen = own && own->isOpen;
    TurnGate();
    floor_detail::InitWave(_waveObjectMover.get());
}

void PierBaseBuilding::PlaceFromRecord(const SavingBuildableItem& record) {
    floor_detail::PlaceAtWorldPose(transform(), record, FloorLoadRotation::Saved);
}

void PierBaseBuilding::TurnGate() {
    if (_pierInteractionObject) _pierInteractionObject->UpdateRotateDoor();
}

void AnchorMetalBaseBuilding::Use() {
    // Repeated use from None goes to Downed, then ReadyToDown, then Downed again; None is not
    // entered again from here.
    switch (currentState) {
        case AnchorFloorState::None:
        case AnchorFloorState::ReadyToDown:
            if (animator) animator->SetTrigger(kFallTrigger);
            PropsController::TellAnchor(true);
            currentState = AnchorFloorState::Downed;
            break;
        case AnchorFloorState::Downed:
            if (animator) animator->SetTrigger(kCutTrigger);
            PropsController::TellAnchor(false);
            currentState = AnchorFloorState::ReadyToDown;
            break;
        case AnchorFloorState::Unready:
            break;
    }
}

void AnchorMetalBaseBuilding::ResetTriggers() {
    if (!animator) return;
    // Both triggers are cleared so that a drop or cut requested earlier is not still pending when
    // the state is shown.
    animator->ResetTrigger(kFallTrigger);
    animator->ResetTrigger(kCutTrigger);
}

}  // namespace Torvane::Building
