/*
 * Drives the floor anchor through its states and shows each one. Use moves it from ready to downed
 * to unready, firing the animation and telling PropsController on the way, and UpdateView then
 * sets the collider, rope and anchor to match. Building, loading and deactivation are handled by
 * AnchorPiece, which calls back into UpdateView through ShowState.
 */
#include "game/building/pieces/AnchorFloorBaseBuilding.hpp"

#include <vector>

#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/world/PropsController.hpp"

namespace Torvane::Building {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AnchorFloorBaseBuilding::Fill() {
    Base::Fill();
    // AnchorPiece starts the waves through Mover(), which returns this reference, so it must be
    // filled before the piece is built or loaded.
    waveObjectMover = GetComponent<WaveObjectMover>();
}

void AnchorFloorBaseBuilding::OnBuildHammer() {
    AnchorPiece::OnBuildHammer();
    SetVisiblePhantom(false);
}

void AnchorFloorBaseBuilding::Load(const SavingBuildableItem& record) {
    AnchorPiece::Load(record);
    SetVisiblePhantom(false);
}

void AnchorFloorBaseBuilding::UpdateView() {
    switch (currentState) {
        case AnchorFloorState::None:
        case AnchorFloorState::ReadyToDown:
            if (anchorCollider) anchorCollider->SetEnabled(true);
            // A trigger left pending from an earlier drop or cut would otherwise play on the
            // re-armed anchor. The other states do not reset triggers, so the one Use has just set
            // survives its UpdateView call.
            if (animator) {
                animator->ResetTrigger(kFallTrigger);
                animator->ResetTrigger(kCutTrigger);
            }
            Show(rope, true);
            Show(anchor, true);
            break;
        case AnchorFloorState::Downed:
            if (anchorCollider) anchorCollider->SetEnabled(false);
            Show(rope, true);
            Show(anchor, true);
            break;
        case AnchorFloorState::Unready:
            if (anchorCollider) anchorCollider->SetEnabled(false);
            Show(rope, false);
            Show(anchor, false);
            break;
    }
}

// From ReadyToDown, the first call drops the anchor, the second cuts it and a third does nothing.
// TellAnchor(true) on the drop is matched by TellAnchor(false) on the cut.
void AnchorFloorBaseBuilding::Use() {
    switch (currentState) {
        case AnchorFloorState::None:
        case AnchorFloorState::ReadyToDown:
            if (animator) animator->SetTrigger(kFallTrigger);
            PropsController::TellAnchor(true);
            currentState = AnchorFloorState::Downed;
            UpdateView();
            break;
        case AnchorFloorState::Downed:
            if (animator) animator->SetTrigger(kCutTrigger);
            PropsController::TellAnchor(false);
            currentState = AnchorFloorState::Unready;
            UpdateView();
            break;
        case AnchorFloorState::Unready:
            break;
    }
}

// Sets state and view alone: no animation trigger is fired and PropsController is not told, unlike
// in Use.
void AnchorFloorBaseBuilding::ChangeState(AnchorFloorState state) {
    if (state == currentState) return;
    currentState = state;
    UpdateView();
}

void AnchorFloorBaseBuilding::SetVisiblePhantom(bool shown) {
    Show(anchorPhantom, shown);
}

}  // namespace Torvane::Building
