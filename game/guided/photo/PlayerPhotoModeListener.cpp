/*
 * Takes the local player's body in and out of photo mode on the `PhotoMode` events. Entering sets
 * the body animator and puts the weapon away, property changes step the pose, the camera or the
 * head's look, and leaving takes the weapon out again. The handlers test `Reacts` before they
 * touch `_player`, and `inPhotoMode` is set only after that test. The head is turned apart from
 * the events, in `LateUpdate`, from the last stored camera position.
 */
#include "game/guided/photo/PlayerPhotoModeListener.hpp"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/guided/photo/z_CharacterBonesList.hpp"
#include "game/player/Player.hpp"
#include "game/weapons/Crossbow.hpp"
#include "game/weapons/melee/MeleeWeapons.hpp"

namespace Torvane {
namespace {

// Maps the head bone's axes onto a look rotation.
const engine::Quaternion kHeadBoneAxes = engine::Euler(0.0f, -90.0f, -90.0f);

engine::Animator* BodyAnimator(::Player& player) {
    return player.armsAnimator ? player.armsAnimator->ThirdPersonAnimator() : nullptr;
}

void ShowObjectOf(engine::Behaviour* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

bool PlayerPhotoModeListener::Reacts() const {
    return _player && _player->IsLocal();
}

// Uses `_player` unchecked, so call it only after `Reacts` has returned true.
bool PlayerPhotoModeListener::Seated() const {
    return _player->IsSitting() || _player->IsSleeping();
}

void PlayerPhotoModeListener::OnEnable() {
    PhotoMode::EnterMode().Subscribe(this, &PlayerPhotoModeListener::PhotoModeOnEnterMode);
    PhotoMode::ExitMode().Subscribe(this, &PlayerPhotoModeListener::PhotoModeOnExitMode);
    PhotoMode::PropertiesChanged().Subscribe(this, &PlayerPhotoModeListener::PhotoModeOnPropertiesChanged);
}

void PlayerPhotoModeListener::OnDisable() {
    PhotoMode::EnterMode().UnsubscribeOwner(this);
    PhotoMode::ExitMode().UnsubscribeOwner(this);
    PhotoMode::PropertiesChanged().UnsubscribeOwner(this);
}

void PlayerPhotoModeListener::PhotoModeOnEnterMode() {
    if (!Reacts()) return;
    inPhotoMode = true;
    // A sitting or sleeping player keeps its animation: the pose, the props and the trigger are
    // all skipped, while the view and the weapon below still change.
    if (!Seated()) {
        if (engine::Animator* body = BodyAnimator(*_player)) {
            body->SetFloat("Emotion", static_cast<float>(_currentPose));
            ApplyWeapon(_currentPose);
            body->SetBool("PhotoMode", true);
            body->SetFloat("IsMan", _player->SexPlayerType == ::SexPlayerType::Male ? 1.0f : 0.0f);
            body->SetTrigger("PhotoModeChangedTrigger");
        }
    }
    _player->ReparentToThirdPerson(_player->SexPlayerType);
    _player->DisableWeapon();
    if (_player->cameraControll) _player->cameraControll->OnEnterPhotoMode();
}

void PlayerPhotoModeListener::PhotoModeOnExitMode() {
    if (!Reacts()) return;
    inPhotoMode = false;
    lookAtCamera = false;
    // `LateUpdate` reads zero as no target, so after the next entry the head stays as animated
    // until the look is switched on.
    lastLookAtCameraPosition = engine::Vector3(0.0f);
    if (!Seated()) {
        if (engine::Animator* body = BodyAnimator(*_player)) {
            body->SetBool("PhotoMode", false);
            body->SetTrigger("PhotoModeChangedTrigger");
        }
        // Outside the animator check, so the pose and the props go back to the default even when
        // there is no body animator.
        _currentPose = defaultPose;
        ApplyWeapon(defaultPose);
    }
    if (_player->cameraControll && !_player->cameraControll->IsFPSCamera())
        _player->ReparentToThirdPerson(_player->SexPlayerType);
    _player->EnableWeapon();
    if (_player->cameraControll) _player->cameraControll->OnExitPhotoMode();
}

void PlayerPhotoModeListener::PhotoModeOnPropertiesChanged(PhotoModeProperty property) {
    if (!Reacts()) return;
    switch (property) {
        case PhotoModeProperty::HumanPose:
            if (inPhotoMode) NextPhotoModePose();
            break;
        case PhotoModeProperty::Camera:
            if (_player->cameraControll) _player->cameraControll->NextPhotoModeCamera();
            break;
        case PhotoModeProperty::LookAtCamera:
            // Switching the look off keeps the last position, so the head goes on facing that
            // point instead of following the camera.
            if (inPhotoMode) lookAtCamera = !lookAtCamera;
            break;
        default:
            break;
    }
}

void PlayerPhotoModeListener::NextPhotoModePose() {
    // Wraps after the last pose: if the count were 10, pose 9 would lead to (9 + 1) % 10 = 0.
    const int32_t next = (static_cast<int32_t>(_currentPose) + 1) % kEmotionPoseCount;
    _currentPose = static_cast<EmotionPose>(next);
    if (engine::Animator* body = BodyAnimator(*_player)) body->SetFloat("Emotion", static_cast<float>(next));
    ApplyWeapon(_currentPose);
}

void PlayerPhotoModeListener::ApplyWeapon(EmotionPose pose) {
    if (!_player) return;
    // Both props are set on each call, so going from a crossbow pose to a katana pose hides one
    // and shows the other, and any other pose hides both.
    const bool crossbow = pose == EmotionPose::Pose_Crossbow_1 || pose == EmotionPose::Pose_Crossbow_2;
    const bool katana = pose == EmotionPose::Pose_Katana_1 || pose == EmotionPose::Pose_Katana_2 ||
                        pose == EmotionPose::Pose_Katana_3;
    ShowObjectOf(_player->crossbow.get(), crossbow);
    ShowObjectOf(_player->katana.get(), katana);
}

void PlayerPhotoModeListener::LateUpdate() {
    if (!inPhotoMode) return;
    if (lookAtCamera)
        if (const engine::Camera* camera = engine::Camera::main())
            lastLookAtCameraPosition = camera->transform().position();
    // An exact comparison works here because the marker is assigned as zero, not calculated.
    if (lastLookAtCameraPosition == engine::Vector3(0.0f)) return;
    TurnHead();
}

void PlayerPhotoModeListener::TurnHead() {
    const CustomizationPlayer* model = _player ? _player->CurrentCustomizationPlayer() : nullptr;
    const z_CharacterBonesList* bones = model ? model->GetComponent<z_CharacterBonesList>() : nullptr;
    if (!bones || !bones->head) return;
    engine::Transform& head = *bones->head;
    engine::Vector3 direction = lastLookAtCameraPosition - head.position();
    // A camera practically at the head would mean dividing by a length near zero, so the direction
    // becomes zero instead.
    direction = glm::length(direction) > 0.00001f ? glm::normalize(direction) : engine::Vector3(0.0f);
    const engine::Quaternion target = engine::LookRotation(direction) * kHeadBoneAxes;
    // The neck turns before the head, because turning a parent carries its child along; the head's
    // own rotation, set last, then stands. With a share of 0.35, a neck 100 degrees off is 65 off
    // after one frame, and 42.25 after two if nothing else turns it.
    if (engine::Transform* neck = head.parent())
        neck->SetRotation(engine::Slerp(neck->rotation(), target, kNeckFollow));
    head.SetRotation(target);
}

}  // namespace Torvane
