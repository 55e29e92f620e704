/*
 * Carries a sleep from the key press to the player standing again, through tween sequences and one
 * routine. Interact saves the camera pose, locks the controls and lays the player down; for the
 * local player it then starts SleepSequence, which waits until everyone is in bed, moves the clock
 * behind closed eyes and hands over to WakingStep. That step tweens the camera back, and
 * OnWakeUpComplete returns the controls. The saved localPosition and localRotation link the first
 * step to the last, while currentInstigator tells Update whose body to hold in place.
 */
#include "game/devices/BedInteractionObject.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/text/Localization.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/RestingPose.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

constexpr float kMoveSeconds = 1.0f;
constexpr float kTurnSeconds = 0.7f;
constexpr float kEyesClosedSeconds = 1.0f;
constexpr float kAwakeningSeconds = 1.3f;

void EyesTrigger(const char* trigger) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->eyesAnimator) ui->eyesAnimator->SetTrigger(trigger);
}

// The tweens are looked up by id, so both sequences must keep their SetId call, or Update lets go
// of the body on its next frame.
bool RestTweenRuns() {
    return engine::Tweens::IsTweening(BedInteractionObject::SleepBed) ||
           engine::Tweens::IsTweening(BedInteractionObject::LieOnBed);
}

void ReleaseEveryBody() {
    for (Player* player : TorvanePlayerManager::Players())
        if (player) RestingPose::ReleaseBody(*player);
}

}  // namespace

// An entry that is null or has no controller counts as not in bed, so it keeps the others waiting.
bool BedInteractionObject::AreAllPlayersReady() {
    if (!LobbyController::InRoom()) return true;
    for (const Player* player : TorvanePlayerManager::Players())
        if (!player || !player->fpsController || !player->fpsController->isInBed) return false;
    return true;
}

void BedInteractionObject::MoveClock() {
    WeatherManager* weather = WeatherManager::Instance();
    if (!weather) return;
    const float hour = weather->cycle;
    // For example, 20.5 and 3.0 both become 7.0 after NextDay, while 7.0 itself misses both ranges
    // and becomes 18.0 with no day change.
    if ((hour >= kEveningHour && hour <= kNightUntil) || hour < kMorningHour) {
        weather->NextDay();
        weather->cycle = kMorningHour;
    } else {
        weather->cycle = kEveningHour;
    }
    weather->UpdateWeatherAfterWakeUp();
}

void BedInteractionObject::Interact(Player& instigator, bool forceAction) {
    const bool local = instigator.IsLocal();
    const Player* localPlayer = Player::Instance();
    const bool allowed = localPlayer && localPlayer->CanSleepState();
    if (local)
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->buttonSleep)
            ui->buttonSleep->SetActive(allowed);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // An aimed frame without a press ends here, with only the sleep button refreshed; a forced use
    // skips both the state check and the key.
    if (!forceAction && !(allowed && input && input->InteractionPressed())) return;
    Interactions* actions = instigator.Interactions.get();
    PlayerCameraControl* camera = instigator.cameraControll.get();
    engine::Transform* pivot = camera ? camera->rotateX.get() : nullptr;
    // Only the local player needs a camera pivot, as for a remote one the sequence below just
    // places the body.
    if (!actions || (local && !pivot)) return;
    if (local) {
        if (z_GameEventManager* events = z_GameEventManager::Instance()) events->Raise(z_GameEventId::UseBed);
        // Set at the press, not when the player has finished lying down, so AreAllPlayersReady
        // counts this player from now on.
        if (instigator.fpsController) instigator.fpsController->isInBed = true;
        actions->doActionFrame = true;
        // Read before the tween below moves the pivot, because WakingStep brings the camera back
        // to this very pose.
        localPosition = pivot->localPosition();
        localRotation = pivot->localRotation();
        actions->camPos = pivot->position();
        actions->camRot = pivot->rotation();
        if (instigator.fpsController) instigator.fpsController->SetEnabled(false);
        camera->SetAllowInputControl(false);
        instigator.SetCurrentState(PlayerState::Sleep);
        if (instigator.armsAnimator) instigator.armsAnimator->SetAnimItemType(0);
    }
    // The callbacks run later and hold this reference, so each checks it again in case the player
    // is gone by then.
    engine::Ref<Player> sleeper = instigator;
    engine::Sequence sequence;
    sequence.SetId(LieOnBed);
    sequence.OnStart([this, sleeper, local] {
        if (!sleeper) return;
        if (local && sleeper->Inventory && sleeper->Inventory->activeSlot)
            sleeper->Inventory->activeSlot->SetButtons();
        if (local && sleeper->armsAnimator) sleeper->armsAnimator->SetSleepAnim(true, _sleepItemInteract);
        // Update holds the body only after a successful placement, since currentInstigator is set
        // nowhere else.
        if (RestingPose::PlaceBody(*sleeper, ThirdPersonAnimatorPosition)) currentInstigator = sleeper;
    });
    if (local && targetCamPos) {
        sequence.Append(engine::DOMove(*pivot, targetCamPos->position(), kMoveSeconds));
        // Inserted at 0, the turn runs beside the move and ends at 0.7 s; the move lasts 1.0 s,
        // and the callback appended below follows it.
        sequence.Insert(0.0f, engine::DORotateQuaternion(*pivot, targetCamPos->rotation(), kTurnSeconds));
    }
    sequence.AppendCallback([this, sleeper, local] {
        if (!sleeper) return;
        RestingPose::PlaceBody(*sleeper, ThirdPersonAnimatorPosition);
        if (!local) return;
        // Ends a wait left from an earlier use, so that two sleep routines of this bed never run
        // side by side.
        StopAllRoutines();
        StartRoutine(SleepSequence(sleeper));
    });
    sequence.Play();
}

// Places the body anew each frame while a lying or sleeping tween runs; the first frame without
// one drops the reference.
void BedInteractionObject::Update() {
    if (!currentInstigator || !ThirdPersonAnimatorPosition) return;
    if (RestTweenRuns())
        RestingPose::PlaceBody(*currentInstigator, ThirdPersonAnimatorPosition);
    else
        currentInstigator = nullptr;
}

engine::Routine BedInteractionObject::SleepSequence(engine::Ref<Player> sleeper) {
    if (!AreAllPlayersReady())
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            toasts->ShowMessage(engine::Localization::Current().GetText("TopMessages/SleepBedMessage"));
    co_await engine::WaitUntil([] { return AreAllPlayersReady(); });
    // Counted from the start, the eyes close at 0 s, the clock moves and the eyes open at 1.0 s,
    // and WakingStep follows at 2.3 s.
    engine::Sequence sleep;
    sleep.SetId(SleepBed);
    sleep.OnStart([] { EyesTrigger("Close"); });
    sleep.AppendInterval(kEyesClosedSeconds);
    sleep.AppendCallback([] {
        MoveClock();
        EyesTrigger("Open");
    });
    sleep.AppendInterval(kAwakeningSeconds);
    sleep.AppendCallback([this, sleeper] { WakingStep(sleeper); });
    // Killing the sequence also opens the eyes and returns the controls, so a sleep cut short does
    // not leave the player locked.
    sleep.OnKill([this, sleeper] {
        EyesTrigger("Open");
        if (sleeper) OnWakeUpComplete(*sleeper);
    });
    sleep.Play();
}

void BedInteractionObject::WakingStep(engine::Ref<Player> sleeper) {
    if (!sleeper) return;
    // Cleared before the camera check, so a player without a pivot also stops counting as in bed.
    if (sleeper->fpsController) sleeper->fpsController->isInBed = false;
    if (!sleeper->cameraControll || !sleeper->cameraControll->rotateX) return;
    engine::Transform& pivot = *sleeper->cameraControll->rotateX;
    engine::Sequence waking;
    waking.Append(engine::DOLocalMove(pivot, localPosition, kMoveSeconds));
    waking.Insert(0.0f, engine::DOLocalRotateQuaternion(pivot, localRotation, kTurnSeconds));
    waking.OnStart([sleeper] {
        if (sleeper && sleeper->armsAnimator)
            sleeper->armsAnimator->SetSleepAnim(false, ArmsAnimator::SleepItemInteract::None);
    });
    waking.OnComplete([this, sleeper] {
        // Done here as well because OnWakeUpComplete is skipped when the sleeper is gone, and the
        // other bodies must still be let go.
        ReleaseEveryBody();
        if (sleeper) OnWakeUpComplete(*sleeper);
    });
    waking.Play();
}

// Undoes what Interact locked: the hand gets its item's animation type back, then the controller,
// camera input and player state are restored. The arms' sleep pose and the UI are reset for the
// local player only.
void BedInteractionObject::OnWakeUpComplete(Player& sleeper) {
    ReleaseEveryBody();
    const ActiveItem* hand = sleeper.Inventory ? sleeper.Inventory->activeSlot.get() : nullptr;
    if (sleeper.armsAnimator && hand && hand->slotModel)
        sleeper.armsAnimator->SetAnimItemType(static_cast<int32_t>(hand->slotModel->GetItemType()));
    PlayerCameraControl* camera = sleeper.cameraControll.get();
    if (camera && camera->rotateX) {
        engine::Transform* body = camera->rotateY         ? camera->rotateY.get()
                                  : sleeper.fpsController ? &sleeper.fpsController->transform()
                                                          : nullptr;
        // Hands over just the x angle of the saved rotation, with the rotateY transform as the
        // body or, lacking that, the controller's own.
        if (body) camera->RestoreRotateX(*body, engine::EulerAngles(localRotation).x);
    }
    if (sleeper.fpsController) sleeper.fpsController->SetEnabled(true);
    if (camera) camera->SetAllowInputControl(true);
    sleeper.SetCurrentState(PlayerState::Stay);
    if (sleeper.Inventory && sleeper.Inventory->activeSlot) sleeper.Inventory->activeSlot->SetButtons();
    if (!sleeper.IsLocal()) return;
    if (sleeper.armsAnimator)
        sleeper.armsAnimator->SetSleepAnim(false, ArmsAnimator::SleepItemInteract::None);
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->OnStandUp();
}
