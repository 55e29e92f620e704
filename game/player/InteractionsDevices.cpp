/*
 * Plays out the player actions that take time: filling or emptying a bucket, and getting out of a
 * bed or a seat. HandleSeaWater finds water ahead of the camera and triggers the bucket RPC, which
 * packs a BucketPour for a coroutine; that coroutine plays a tween sequence, waits, then kills it,
 * and the kill callback does the finishing work. Getting up glides the camera pivot back to camPos
 * and camRot, which must hold the wanted pose beforehand. Tween ids tell the methods whether an
 * action is still running.
 */
#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/BedInteractionObject.hpp"
#include "game/devices/SittingInteractionObject.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel;

namespace {

// The longest the local player waits for the arms' use window, so that a missing animation event
// never leaves the player locked.
constexpr float kLocalBucketTimeoutSeconds = 5.0f;
constexpr float kGetUpMoveSeconds = 1.0f;
// Shorter than the move: the turn is done at 0.7 s, and the last 0.3 s only shift the position.
constexpr float kGetUpTurnSeconds = 0.7f;
// Counted from WakeUp, which the bed path calls as its glide starts, so with both at 1.0 s the
// stand-up comes at about the moment the camera arrives.
constexpr float kWakeUpStandSeconds = 1.0f;

void HideInteractButton() {
    if (BaseUIManager* ui = BaseUIManager::Instance()) shown_object::SetShown(ui->buttonInteract, false);
}

void SetBlockedSwitchSlot(bool blocked) {
    if (Torvane::GameManager* game = Torvane::GameManager::Instance()) game->IsBlockedSwitchSlot = blocked;
}

void StorePlayerRecord(Player& player) {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdatePlayerSaveData(player.GetSaveData());
}

// Movement and look input on or off.
void SetControl(Player& player, bool on) {
    if (player.fpsController) player.fpsController->SetEnabled(on);
    if (player.cameraControll) player.cameraControll->SetAllowInputControl(on);
}

// A full bucket wears with item wear on and becomes an empty one, or goes when worn out; an empty
// bucket comes back full.
void ChangeBucketCell(SlotModel& cell) {
    // Read before any wear is applied, because this type decides below which bucket replaces the
    // current one.
    const ItemType held = cell.GetItemType();
    if (held != ItemType::Bucket && held != ItemType::BucketFull) return;
    const SaveLoadManager* save = SaveLoadManager::Instance();
    // Without a save manager wear counts as off, and the bucket just switches between full and
    // empty.
    const bool wear = save && save->GameConfig.DamageItemType != ::DamageItemType::None;
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    if (held == ItemType::BucketFull && wear && items) items->DamageItem(cell);
    // Fetched after the damage, so propCond is the worn value.
    const std::optional<Torvane::UI::Slots::SlotModel_t> now = cell.GetSlotModelAt(0);
    if (!now || cell.IsEmpty()) return;
    // The limit holds for full and empty buckets alike: condition 0 clears the cell, condition 1
    // still gets swapped.
    if (now->propCond < 1) {
        cell.ResetSlotAt(0);
        return;
    }
    const ItemType next = held == ItemType::BucketFull ? ItemType::Bucket : ItemType::BucketFull;
    // Condition and data carry over: a full bucket left at 40 after wear becomes an empty one at
    // 40, with stack limit and quantity both 1.
    cell.SetSlotModelAt(0, static_cast<int32_t>(next), now->propCond, 1, 1,
                        now->data.value_or(std::string()));
}

// The camera pivot glides back to the pose and is set exactly to it at the end.
engine::Sequence ReturnPivot(engine::Transform& pivot, const engine::Vector3& position,
                             const engine::Quaternion& rotation, const char* id) {
    engine::Sequence sequence;
    sequence.SetId(id);
    sequence.Append(engine::DOMove(pivot, position, kGetUpMoveSeconds));
    // Inserted at time 0, the turn runs alongside the move, so the whole sequence lasts 1.0 s and
    // not 1.7 s.
    sequence.Insert(0.0f, engine::DORotateQuaternion(pivot, rotation, kGetUpTurnSeconds));
    return sequence;
}

}  // namespace

// Relies on BucketSequence giving its sequence this id; HandleSeaWater asks here before it starts
// another one.
bool Interactions::BucketSequenceRuns() {
    return engine::Tweens::IsTweening(kBucketInteract);
}

// Clears canUse before the routine starts, since a true value left from an earlier use would end
// the local wait at once. Slot switching is blocked for the local player only, and the kill
// callback of the sequence releases it.
void Interactions::StartBucketSequence(BucketPour pour) {
    Player* player = PlayerOwner();
    if (!player) return;
    if (player->IsLocal()) SetBlockedSwitchSlot(true);
    if (player->armsAnimator) player->armsAnimator->canUse = false;
    StartRoutine(BucketSequence(std::move(pour)));
}

// Turns the camera to the target if input is locked, starts the arms animation and pour.play, then
// waits and kills the sequence. The player is held in a Ref and tested again in the callbacks,
// because they run later than this setup.
engine::Routine Interactions::BucketSequence(BucketPour pour) {
    engine::Ref<Player> player = PlayerOwner();
    if (!player || !player->cameraControll || !player->cameraControll->rotateX) co_return;
    const bool local = player->IsLocal();
    engine::Transform& pivot = *player->cameraControll->rotateX;
    const engine::Quaternion target = engine::LookRotation(pour.lookAt - pivot.position(), engine::vec3::up);
    // Cell and slot index are taken now, so the finishing work changes the bucket the action began
    // with, whatever slot is active by then.
    engine::Ref<SlotModel> cell = player->Inventory && player->Inventory->activeSlot
                                      ? player->Inventory->activeSlot->slotModel
                                      : nullptr;
    // Stays -1 without an active slot, and the kill callback then skips the bottom panel refresh.
    const int32_t hotbarIndex =
        player->Inventory && player->Inventory->activeSlot ? player->Inventory->activeSlot->IndexSlot() : -1;

    engine::Sequence sequence;
    sequence.SetId(kBucketInteract);
    // Keeps the finishing work waiting for the explicit Kill below. With auto-kill on, it would
    // run as soon as the turn and the callback were done, without waiting for the arms.
    sequence.SetAutoKill(false);
    sequence.OnStart([player, local, lock = pour.lockInput] {
        if (!player) return;
        if (local) HideInteractButton();
        if (lock) SetControl(*player, false);
        if (player->armsAnimator) player->armsAnimator->canUse = false;
    });
    // With input left unlocked there is no turn, and the callback below comes first in the
    // sequence.
    if (pour.lockInput) sequence.Append(engine::DORotateQuaternion(pivot, target, pour.turnSeconds));
    sequence.AppendCallback([player, play = pour.play] {
        if (player && player->armsAnimator) player->armsAnimator->ItemUseAnim(true);
        if (play) play();
    });
    sequence.OnKill([player, local, lock = pour.lockInput, target, cell, hotbarIndex,
                     complete = pour.complete] {
        if (!player) return;
        if (local) SetBlockedSwitchSlot(false);
        if (player->bucket) player->bucket->DeactiveObject();
        if (complete) complete();
        if (lock) SetControl(*player, true);
        if (PlayerCameraControl* camera = player->cameraControll.get()) {
            // The heading passes from the pivot to rotateY: with a target yaw of 90, rotateY gets
            // 90 and the pivot's local yaw becomes 0, while its pitch is kept.
            if (camera->rotateY)
                camera->rotateY->SetEulerAngles(engine::Vector3{0.0f, engine::EulerAngles(target).y, 0.0f});
            if (camera->rotateX) {
                engine::Vector3 angles = camera->rotateX->localEulerAngles();
                angles.y = 0.0f;
                camera->rotateX->SetLocalEulerAngles(angles);
            }
            // Saved only after both transforms are set, so that mouse look goes on from the new
            // angles and not from those before the turn.
            camera->mouseLook.SaveLocalRotationValues();
            camera->needUpdateRotation = false;
        }
        if (player->armsAnimator) {
            player->armsAnimator->canUse = false;
            player->armsAnimator->ItemUseAnim(false);
        }
        // Has to come before the panel refresh and the save record, which would otherwise take the
        // bucket as it was before use.
        if (cell) ChangeBucketCell(*cell);
        if (local) {
            if (BaseUIManager* ui = BaseUIManager::Instance();
                ui && ui->BottomPanelWindow && hotbarIndex >= 0)
                ui->BottomPanelWindow->UpdateViewAtSlot(hotbarIndex);
            StorePlayerRecord(*player);
        }
    });
    sequence.Play();

    // The local wait ends on whichever comes first: the player is gone, canUse turns true, or 5 s
    // have passed. A remote copy waits a fixed time and does not look at canUse.
    if (local) {
        // Named first: g++ 12 would destroy the owning capture twice inside the co_await expression.
        engine::Wait useWindow = engine::WaitUntil([player, startedAt = engine::CurrentTime().time()] {
            return !player || (player->armsAnimator && player->armsAnimator->canUse) ||
                   engine::CurrentTime().time() - startedAt >= kLocalBucketTimeoutSeconds;
        });
        co_await useWindow;
    } else {
        co_await engine::WaitForSeconds(kRemoteBucketSeconds);
    }
    // Triggers the kill callback above; if the player has gone meanwhile, the callback stops at
    // its first check.
    sequence.Kill();
}

// Returns true whenever a held bucket points at water, even with nothing pressed, and HandleUsing
// then leaves out fire extinguishing. False means no bucket, no water in reach or a missing
// component.
bool Interactions::HandleSeaWater(Player& player) {
    SlotModel* cell = player.Inventory && player.Inventory->activeSlot
                          ? player.Inventory->activeSlot->slotModel.get()
                          : nullptr;
    const ItemType held = cell ? cell->GetItemType() : ItemType::None;
    if (held != ItemType::Bucket && held != ItemType::BucketFull) return false;
    const LayerManager* layers = LayerManager::Instance();
    PlayerCameraControl* camera = player.cameraControll.get();
    if (!layers || !camera || !camera->mainCamera || !player.bucket || !player.bucket->waterChecker)
        return false;
    const engine::Vector3 origin = camera->mainCamera->transform().position();
    // Aims from the camera through the bucket's waterChecker, not along the camera's own forward
    // direction.
    const engine::Vector3 toward = engine::Normalized(player.bucket->waterChecker->position() - origin);
    engine::RaycastHit hit;
    // The cast starts at the camera, so its distance is added to the reach: a CameraDistance of 3
    // makes the cast 3 units longer.
    const float length = kBucketWaterLength + camera->CameraDistance();
    if (!engine::Physics::SphereCast(origin, kBucketWaterRadius, toward, hit, length,
                                     layers->interactPickupLayerMask))
        return false;
    if (!hit.collider || (!hit.collider->gameObject().CompareTag("Water") &&
                          !hit.collider->gameObject().CompareTag("Water/SwminingZone")))
        return false;
    // The water still counts as handled during a running sequence, but no button is shown and no
    // second action can start.
    if (BucketSequenceRuns()) return true;
    if (BaseUIManager* ui = BaseUIManager::Instance()) shown_object::SetShown(ui->buttonInteract, true);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    // An action already taken this frame blocks this one, and so does a disabled fpsController,
    // which is how SetControl leaves it while input is locked.
    if (!input || !input->InteractionPressed() || doActionFrame || !player.fpsController ||
        !player.fpsController->enabled())
        return true;
    doActionFrame = true;
    // Runs here directly and is then sent to the others, where the same method reads their own
    // copy of the held cell.
    RPC_Animation_Bucket_Water();
    if (view_ && view_->IsMine()) view_->RPC("RPC_Animation_Bucket_Water", engine::RpcTarget::Others);
    return true;
}

void Interactions::RPC_Animation_Bucket_Water() {
    Player* player = PlayerOwner();
    if (!player || !player->bucket) return;
    SlotModel* cell = player->Inventory && player->Inventory->activeSlot
                          ? player->Inventory->activeSlot->slotModel.get()
                          : nullptr;
    // Settled once, before the sequence swaps the cell, so turn time, sound and water effect agree
    // with each other.
    const bool pouring = cell && cell->GetItemType() == ItemType::BucketFull;
    engine::Ref<Bucket> bucket = player->bucket;
    BucketPour pour;
    pour.lookAt = bucket->lockActionViewPoint ? bucket->lockActionViewPoint->position()
                                              : bucket->transform().position();
    // Sound and water follow the turn, so with input locked they begin after 0.7 s when pouring
    // and after 0.45 s when drawing.
    pour.turnSeconds = pouring ? 0.7f : 0.45f;
    pour.play = [bucket, pouring] {
        if (AudioManager* audio = AudioManager::Instance())
            audio->Play(pouring ? z_SoundConst::Event::Character_Items_pl_bucket_water_pourout
                                : z_SoundConst::Event::Character_Items_pl_bucket_water_take);
        if (!bucket) return;
        if (pouring)
            bucket->PourWater();
        else
            bucket->DrawWater();
    };
    StartBucketSequence(std::move(pour));
}

void Interactions::GetUpFromBed() {
    Player* player = PlayerOwner();
    if (!player) return;
    if (player->fpsController) player->fpsController->isInBed = false;
    // Ends the lying and sleeping sequences before the pivot is moved; StandUpAfterWaking also
    // gives up if it finds either of them running.
    engine::Tweens::Kill(BedInteractionObject::LieOnBed);
    engine::Tweens::Kill(BedInteractionObject::SleepBed);
    // With no pivot there is nothing to glide, so the player wakes at once.
    if (!player->cameraControll || !player->cameraControll->rotateX) {
        WakeUp();
        return;
    }
    engine::Transform& pivot = *player->cameraControll->rotateX;
    engine::Sequence sequence = ReturnPivot(pivot, camPos, camRot, BedInteractionObject::WakeUpBed);
    // Waking happens at the start, so control returns while the camera is still gliding.
    sequence.OnStart([this] { WakeUp(); });
    // The pose is captured by value, and setting it on kill puts the pivot exactly there even if
    // the glide is cut short.
    sequence.OnKill([pivot = engine::Ref<engine::Transform>(pivot), position = camPos, rotation = camRot] {
        if (BaseUIManager* ui = BaseUIManager::Instance())
            shown_object::SetShown(ui->cancelActionButton, false);
        if (!pivot) return;
        pivot->SetPosition(position);
        pivot->SetRotation(rotation);
    });
    sequence.Play();
}

// Does nothing while sitting down or standing up is still in progress, so a repeated cancel cannot
// start a second glide.
void Interactions::GetUpFromSeat() {
    Player* player = PlayerOwner();
    if (!player || engine::Tweens::IsTweening(SittingInteractionObject::StandUpSeq) ||
        engine::Tweens::IsTweening(SittingInteractionObject::SittingSeq))
        return;
    if (!player->cameraControll || !player->cameraControll->rotateX) {
        StandUp();
        return;
    }
    engine::Sequence sequence =
        ReturnPivot(*player->cameraControll->rotateX, camPos, camRot, SittingInteractionObject::StandUpSeq);
    // Unlike waking, standing up waits for the full glide, and the player keeps the sitting state
    // for that 1.0 s.
    sequence.OnComplete([this] { StandUp(); });
    sequence.Play();
}

// First half of leaving the bed: control, state and own animation change now, while the network
// message and the camera pitch follow in StandUpAfterWaking.
void Interactions::WakeUp() {
    Player* player = PlayerOwner();
    if (!player) return;
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->eyesAnimator) ui->eyesAnimator->SetTrigger("Open");
    SetControl(*player, true);
    player->SetCurrentState(PlayerState::Stay);
    if (player->armsAnimator)
        player->armsAnimator->SetSleepAnim(false, ArmsAnimator::SleepItemInteract::None);
    if (player->Inventory && player->Inventory->activeSlot) player->Inventory->activeSlot->SetButtons();
    StartRoutine(StandUpAfterWaking());
}

engine::Routine Interactions::StandUpAfterWaking() {
    co_await engine::WaitForSeconds(kWakeUpStandSeconds);
    // The player may have lain down again during the wait; going on would clear the sleep
    // animation of that new rest.
    if (engine::Tweens::IsTweening(BedInteractionObject::SleepBed) ||
        engine::Tweens::IsTweening(BedInteractionObject::LieOnBed))
        co_return;
    Player* player = PlayerOwner();
    if (player && player->cameraControll) {
        PlayerCameraControl& camera = *player->cameraControll;
        // Prefers rotateY and falls back to the controller's transform; with neither, only the
        // mouse look values are saved.
        engine::Transform* body = camera.rotateY          ? camera.rotateY.get()
                                  : player->fpsController ? &player->fpsController->transform()
                                                          : nullptr;
        if (body) camera.RestoreRotateX(*body, engine::EulerAngles(camRot).x);
        camera.mouseLook.SaveLocalRotationValues();
    }
    RPC_StandUp();
    if (LobbyController::InRoom() && view_ && view_->IsMine())
        view_->RPC("RPC_StandUp", engine::RpcTarget::Others);
}
