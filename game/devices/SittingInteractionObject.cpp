/*
 * Seats one player: Interact claims the seat, remembers the camera pose and moves the camera pivot
 * to the seat's view. The sequence's start callback plays the sitting animation and places the
 * body through RestingPose. For a sitter who is not local, HoldBodyWhileSitting repeats that
 * placing each frame while the sequence runs. IsCurrentlyInUse stays set when the move ends, which
 * keeps a second player out.
 */
#include "game/devices/SittingInteractionObject.hpp"

#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/RestingPose.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace {

void ShowButton(engine::Ref<engine::SceneObject> BaseUIManager::*button, bool shown) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->*button) (ui->*button)->SetActive(shown);
}

}  // namespace

void SittingInteractionObject::Interact(Player& instigator, bool forceAction) {
    const bool local = instigator.IsLocal();
    // Force skips the sitting check but not the occupancy check, so even a forced use cannot claim
    // a seat in use.
    if (IsCurrentlyInUse || (!forceAction && !instigator.CanSitState())) {
        if (local) ShowButton(&BaseUIManager::buttonInteract, false);
        return;
    }
    if (local) ShowButton(&BaseUIManager::buttonSit, true);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!forceAction && !(input && input->InteractionPressed())) return;
    Interactions* actions = instigator.Interactions.get();
    if (!actions) return;
    IsCurrentlyInUse = true;
    actions->currentlyUsedSitting = this;
    actions->doActionFrame = true;
    PlayerCameraControl* camera = instigator.cameraControll.get();
    if (!camera || !camera->rotateX) return;
    engine::Transform& pivot = *camera->rotateX;
    // Saved before the tween moves the pivot; afterwards the standing view could no longer be read
    // from it.
    actions->camPos = pivot.position();
    actions->camRot = pivot.rotation();
    if (local) {
        instigator.SetCurrentState(PlayerState::Sit);
        if (instigator.fpsController) {
            instigator.fpsController->SetBlockMovement(true);
            instigator.fpsController->PointView = targetCamPos;
            instigator.fpsController->ThirdPersonPointView = ThirdPersonAnimatorPosition;
        }
    }
    engine::Sequence sequence;
    sequence.SetId(SittingSeq);
    if (targetCamPos) {
        sequence.Append(engine::DOMove(pivot, targetCamPos->position(), _lerpMoveAnim ? kMoveSeconds : 0.0f));
        // Inserted at time 0, the turn runs beside the move instead of after it: with gliding on,
        // it ends at 0.7 s and the move at 1.0 s.
        sequence.Insert(0.0f, engine::DORotateQuaternion(pivot, targetCamPos->rotation(),
                                                         _lerpMoveAnim ? kTurnSeconds : 0.0f));
    }
    engine::Ref<Player> sitter = instigator;
    sequence.OnStart([this, sitter, local] {
        if (!sitter) return;
        if (local && containerParent && sitter->cameraControll && sitter->cameraControll->rotateX)
            sitter->cameraControll->rotateX->SetParent(containerParent.get(), true);
        if (local)
            if (BaseUIManager* ui = BaseUIManager::Instance()) ui->OnDisableButtons();
        if (sitter->armsAnimator) sitter->armsAnimator->SetSitAnim(true, sitItemInteractAnimationType);
        // PlaceBody is the left operand, so it runs for local and remote sitters alike; only a
        // remote body that was placed gets the holding routine.
        if (RestingPose::PlaceBody(*sitter, ThirdPersonAnimatorPosition) && !local)
            StartRoutine(HoldBodyWhileSitting(sitter));
    });
    sequence.Play();
}

engine::Routine SittingInteractionObject::HoldBodyWhileSitting(engine::Ref<Player> sitter) {
    // Ends when the sitter is gone or no tween carries this id any more.
    while (sitter && engine::Tweens::IsTweening(SittingSeq)) {
        RestingPose::PlaceBody(*sitter, ThirdPersonAnimatorPosition);
        co_await engine::WaitForNextFrame();
    }
}
