/*
 * Chooses which view is live, turns the body and view pivots from input or toward a fishing cork,
 * and casts aiming rays along the camera. A view change writes cameraViewType and then shifts
 * virtual camera priorities; the camera brain's callback raises the shared change event, which
 * entering and leaving photo mode also raise directly. Update gates input for the local player,
 * and RotateView obeys that gate. mouseLook has to save the pivot values again after other code
 * has moved them. The casts that return a single hit share the raycastHits buffer, so one
 * overwrites the last.
 */
#include "game/player/PlayerCameraControl.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/player/Player.hpp"
#include "game/player/camera/ZoomInOutTPSCamera.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/extensions/z_OtherExtension.hpp"

namespace {

// Holds the event outside the component, so listeners can subscribe without having a camera
// controller instance.
struct PlayerCameraEvents {
    engine::Event<CameraViewType> playerCameraChanged;
};

constexpr float kCorkTurnSpeed = 2.0f;  // radians of the forward vector per second
constexpr float kBuildingTriggerRadius = 8.0f;
// Has to stay above the other virtual cameras' priorities for the photo camera to win;
// IsPhotoCamera reads a priority above 0 as the sign that it is in use.
constexpr int32_t kPhotoPriority = 99;

// Yaw in degrees from +Z toward +X, with height ignored: (0, 0, 1) gives 0, (1, 0, 0) gives 90 and
// (-1, 0, 0) gives -90.
float HeadingOf(const engine::Vector3& direction) {
    return engine::kRad2Deg * std::atan2(direction.x, direction.z);
}

// The vector turned toward another by at most an angle (radians) and a length change.
engine::Vector3 RotateTowards(const engine::Vector3& current, const engine::Vector3& target,
                              float maxRadians) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    // A near-zero vector has no usable direction, so the target is returned as it is, without
    // keeping the current length.
    if (currentLength < 1e-6f || targetLength < 1e-6f) return target;
    const engine::Vector3 from = current / currentLength;
    const engine::Vector3 to = target / targetLength;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // so it is clamped first.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * currentLength;
    // The step is a share of the whole turn: with 0.5 rad between the vectors and 0.04 allowed,
    // Slerp goes 0.08 of the way. With a limit of 0 or more, the return above keeps a zero angle
    // out of the division.
    const engine::Quaternion turn =
        engine::Slerp(engine::kIdentityRotation, engine::FromToRotation(from, to), maxRadians / angle);
    return turn * from * currentLength;
}

}  // namespace

engine::Event<CameraViewType>& PlayerCameraControl::PlayerCameraChanged() {
    return engine::AppStatic<PlayerCameraEvents>::Get().playerCameraChanged;
}

// The owner is looked up on first use and cached, hence the mutable field. It is null when no
// Player is found, so callers test it or go through IsLocalPlayer first.
Player* PlayerCameraControl::PlayerOwner() const {
    if (!playerOwner_) playerOwner_ = GetComponentInParent<Player>(true);
    return playerOwner_.get();
}

bool PlayerCameraControl::IsLocalPlayer() const {
    const Player* owner = PlayerOwner();
    return owner && owner->IsLocal();
}

engine::Camera* PlayerCameraControl::MainCamera() const {
    return mainCamera ? mainCamera.get() : engine::Camera::main();
}

// Unset references are filled in order of dependency: the main camera, the brain found on it, then
// the subscription to that brain. If a GameManager exists and is not in the InGame state, the
// controller starts with input and camera off.
void PlayerCameraControl::Awake() {
    cameraViewType = CameraViewType::FPS;
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (!Brain && mainCamera) Brain = mainCamera->GetComponent<engine::CameraBrain>();
    if (Brain)
        brainSubscription_ = Brain->cameraActivated().Subscribe(
            [this](engine::VirtualCamera* live, engine::VirtualCamera* previous) {
                OnCameraActivated(live, previous);
            },
            this);
    if (!tpsAimComp && tpsVirtualCamera)
        tpsAimComp = tpsVirtualCamera->GetComponent<engine::VirtualCameraAim>();
    mouseLook.Init(rotateY.get(), rotateX.get());
    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (manager && manager->gameState() != Torvane::GameState::InGame) SetActive(false);
}

// Runs when the brain activates a virtual camera, so listeners get the view type as it stands at
// that moment, not when ChangeCamera sets it.
void PlayerCameraControl::OnCameraActivated(engine::VirtualCamera*, engine::VirtualCamera*) {
    PlayerCameraChanged().Raise(cameraViewType);
}

// The subscribed lambda captures this, so it has to be removed before the object goes.
void PlayerCameraControl::OnDestroy() {
    if (Brain) Brain->cameraActivated().Unsubscribe(brainSubscription_);
}

// Settings events are followed while the component is enabled; the saved values themselves are
// read once, in Start.
void PlayerCameraControl::OnEnable() {
    SettingsWindow::SensetivityChanged().Subscribe(this, &PlayerCameraControl::SetSensitivity);
    SettingsWindow::SmoothMouseChanged().Subscribe(this, &PlayerCameraControl::SetSmooth);
    SettingsWindow::VerticalInvertChanged().Subscribe(this, &PlayerCameraControl::SetVerticalInvert);
    UpdateTpsPriority();
}

void PlayerCameraControl::OnDisable() {
    SettingsWindow::SensetivityChanged().UnsubscribeOwner(this);
    SettingsWindow::SmoothMouseChanged().UnsubscribeOwner(this);
    SettingsWindow::VerticalInvertChanged().UnsubscribeOwner(this);
}

void PlayerCameraControl::Start() {
    if (SettingsGameManager* settings = SettingsGameManager::Instance()) {
        const z_GameSettingsData& model = settings->model();
        SetSensitivity(model.Sensetivity);
        SetSmooth(model.SmoothMouse);
        SetVerticalInvert(model.verticalInvert);
    }
    mouseLook.SaveLocalRotationValues();
}

// Without a settings manager the last stored sensitivity is applied again, which still picks up
// the gamepad multiplier for the current device.
void PlayerCameraControl::ApplySavedSensitivity() {
    if (SettingsGameManager* settings = SettingsGameManager::Instance())
        SetSensitivity(settings->model().Sensetivity);
    else
        SetSensitivityTpsLook(tpsSensitivity_);
}

// While the game is not blocked, the local player's input is allowed again on each frame, so a
// SetAllowInputControl(false) from elsewhere lasts until the next Update. While it is blocked
// input is shut off, except in photo mode, where the last setting stays.
void PlayerCameraControl::Update() {
    if (!IsLocalPlayer()) return;
    Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (!manager) return;
    auto* hub = Torvane::InputSystem::InputController::Instance();
    if (!manager->IsBlockedGame()) {
        SetAllowInputControl(true);
        const Player* owner = PlayerOwner();
        const bool alive = !(owner->Stats && owner->Stats->IsDead());
        if (hub && hub->Input().changeViewCamera && alive) ChangeCamera();
        const bool gamepad = hub && hub->IsGamepadInput();
        // Sensitivity is reapplied on a change of device. The flag has to be updated before the
        // call, because SetSensitivityTpsLook scales by it.
        if (gamepad != _lastIsGamepadInput) {
            _lastIsGamepadInput = gamepad;
            ApplySavedSensitivity();
        }
    } else if (!_inPhotoMode) {
        SetAllowInputControl(false);
    }
}

void PlayerCameraControl::SetAllowInputControl(bool allow) {
    allowInputControl_ = allow;
    if (dialogVirtualCamera) dialogVirtualCamera->SetEnabled(allow);
}

void PlayerCameraControl::SetActive(bool active) {
    SetAllowInputControl(active);
    if (engine::Camera* camera = MainCamera()) camera->SetEnabled(active);
}

float PlayerCameraControl::CameraDistance() const {
    if (cameraViewType != CameraViewType::TPS || !zoomInOutComp) return 0.0f;
    return zoomInOutComp->CurrentDistance();
}

// FPS and TPS alternate, and None goes to FPS. Dialog and FreeLook stay as they are, so the view
// key does not leave them. Just the type changes here; ChangeCamera then applies it.
void PlayerCameraControl::NextCameraView() {
    switch (cameraViewType) {
        case CameraViewType::None:
        case CameraViewType::TPS:
            cameraViewType = CameraViewType::FPS;
            break;
        case CameraViewType::FPS:
            cameraViewType = CameraViewType::TPS;
            break;
        case CameraViewType::Dialog:
        case CameraViewType::FreeLook:
            break;
    }
}

void PlayerCameraControl::ChangeCamera() {
    NextCameraView();
    UpdateCameraConfig();
}

// Third person wins by sitting one above the first-person camera: with that one at 10, TPS gets 11
// in its own view and 0 in the others. A missing first-person camera counts as 0.
void PlayerCameraControl::UpdateTpsPriority() {
    if (!tpsVirtualCamera) return;
    const int32_t fpsPriority = fpsVirtualCamera ? fpsVirtualCamera->priority() : 0;
    tpsVirtualCamera->SetPriority(cameraViewType == CameraViewType::TPS ? fpsPriority + 1 : 0);
}

void PlayerCameraControl::UpdateCameraConfig() {
    UpdateTpsPriority();
    const Player* owner = PlayerOwner();
    if (owner && (owner->IsStaying() || owner->IsSitting())) UpdateCameraRotation();
}

void PlayerCameraControl::UpdateCameraRotation() {
    if (cameraViewType == CameraViewType::TPS) {
        PlaceSeatedBody();
        // Pitch is zeroed while yaw and roll are kept, so a look up or down in first person does
        // not stay on the pivot.
        if (rotateX) {
            const engine::Vector3 view = rotateX->eulerAngles();
            rotateX->SetEulerAngles({0.0f, view.y, view.z});
        }
        return;
    }
    if (cameraViewType != CameraViewType::FPS) return;
    if (rotateY) {
        const engine::Camera* camera = MainCamera();
        if (camera) {
            // The body takes the camera's heading, so first person opens facing where the camera
            // looked. This comes before the cork step, which measures its direction in rotateY's
            // local space.
            const engine::Vector3 body = rotateY->eulerAngles();
            rotateY->SetEulerAngles({body.x, camera->transform().eulerAngles().y, body.z});
        }
        if (lookToCork && lookTransform && rotateX) {
            const engine::Vector3 toCork =
                rotateY->InverseTransformDirection(lookTransform->position() - rotateX->position());
            // LookRotation yields a full rotation; the lines below keep its pitch and drop the
            // rest, since yaw belongs to rotateY.
            rotateX->SetLocalRotation(engine::LookRotation(toCork));
            const engine::Vector3 pitch = rotateX->localEulerAngles();
            rotateX->SetLocalEulerAngles({pitch.x, 0.0f, 0.0f});
        }
    }
    // The pivots were moved without mouseLook, so its values are saved again; otherwise the next
    // look input would start from the old pose.
    mouseLook.SaveLocalRotationValues();
}

void PlayerCameraControl::PlaceSeatedBody() {
    Player* owner = PlayerOwner();
    if (!owner || !owner->IsSitting() || !owner->fpsController) return;
    const engine::Transform* anchor = owner->fpsController->ThirdPersonPointView.get();
    CustomizationPlayer* body = owner->CurrentCustomizationPlayer();
    if (anchor && body) body->transform().SetPositionAndRotation(anchor->position(), anchor->rotation());
}

void PlayerCameraControl::RestoreFpsCamera() {
    cameraViewType = CameraViewType::FPS;
    UpdateTpsPriority();
    UpdateCameraRotation();
}

// The local pose is written after the reparenting because it is relative to the new parent.
// xRotation counts in first person; in other views the pivot is reset to no rotation.
void PlayerCameraControl::RestoreRotateX(engine::Transform& parent, float xRotation) {
    if (!rotateX) return;
    rotateX->SetParent(&parent, false);
    rotateX->SetLocalRotation(cameraViewType == CameraViewType::FPS ? engine::Euler(xRotation, 0.0f, 0.0f)
                                                                    : engine::kIdentityRotation);
    rotateX->SetLocalPosition({0.0f, 0.65f, 0.0f});
    rotateX->SetLocalScale(engine::Vector3(1.0f));
}

void PlayerCameraControl::SetRotationY(float yaw) {
    if (rotateY) rotateY->SetLocalEulerAngles({0.0f, yaw, 0.0f});
}

// Picks one source of rotation per call. In first person that is the cork, then nothing while
// zipping, then mouse look. In third person, unless seated, it is corkFollow, then lookToCork,
// then movement, which zipping also stops. Other views turn nothing here.
void PlayerCameraControl::RotateView(bool isSitting, const engine::Vector2& moveInput,
                                     const engine::Vector3& targetDirection, float deltaTime) {
    if (!IsLocalPlayer() || !allowInputControl_) return;
    const Player* owner = PlayerOwner();
    const bool zipping = owner->fpsController && owner->fpsController->IsZipping();
    if (cameraViewType == CameraViewType::FPS) {
        if (lookToCork) {
            FollowCork(deltaTime);
            return;
        }
        if (zipping) return;
        // FollowCork sets this flag. On the first free frame afterwards the pivot's leftover yaw
        // is cleared and the pose saved, so mouse look goes on from where the cork left the view.
        if (needUpdateRotation) {
            if (rotateX) {
                const engine::Vector3 pitch = rotateX->localEulerAngles();
                rotateX->SetLocalEulerAngles({pitch.x, 0.0f, pitch.z});
            }
            mouseLook.SaveLocalRotationValues();
            needUpdateRotation = false;
        }
        auto* hub = Torvane::InputSystem::InputController::Instance();
        const float lookX = hub ? hub->Input().mouseX : 0.0f;
        const float lookY = hub ? hub->Input().mouseY : 0.0f;
        if (owner->IsSitting()) {
            const engine::Transform* seat =
                owner->fpsController ? owner->fpsController->PointView.get() : nullptr;
            mouseLook.LookRotationSit(seat, lookX, lookY, deltaTime);
        } else {
            mouseLook.LookRotation(lookX, lookY, deltaTime);
        }
        return;
    }
    if (cameraViewType != CameraViewType::TPS || isSitting) return;
    if (corkFollow) {
        TurnYawToward(corkFollow->position(), deltaTime);
        if (tpsVirtualCamera && rotateY) {
            const engine::Camera* camera = MainCamera();
            if (camera) {
                const engine::Vector3 local = camera->transform().localEulerAngles();
                // The camera keeps its position, pitch and roll but takes the body's new yaw, so
                // it swings round together with the body toward the cork.
                tpsVirtualCamera->ForceCameraPosition(
                    camera->transform().position(),
                    engine::Euler(local.x, rotateY->eulerAngles().y, local.z));
            }
        }
    } else if (lookToCork) {
        FollowCork(deltaTime);
    } else if (!zipping) {
        TurnWithMovement(moveInput, targetDirection, deltaTime);
    }
}

void PlayerCameraControl::TurnYawToward(const engine::Vector3& target, float deltaTime) {
    if (!rotateY) return;
    const engine::Vector3 forward =
        RotateTowards(rotateY->forward(), target - rotateY->position(), kCorkTurnSpeed * deltaTime);
    const engine::Vector3 body = rotateY->eulerAngles();
    rotateY->SetEulerAngles({body.x, HeadingOf(forward), body.z});
}

void PlayerCameraControl::ForceTpsToMainCamera() {
    const engine::Camera* camera = MainCamera();
    if (tpsVirtualCamera && camera)
        tpsVirtualCamera->ForceCameraPosition(camera->transform().position(), camera->transform().rotation());
}

// needUpdateRotation is raised on each call so that RotateView resyncs mouse look once the cork is
// let go. The camera's local yaw is zeroed after the body has turned, and in third person the
// virtual camera is then forced to that same pose.
void PlayerCameraControl::FollowCork(float deltaTime) {
    needUpdateRotation = true;
    if (lookTransform) TurnYawToward(lookTransform->position(), deltaTime);
    if (engine::Camera* camera = MainCamera()) {
        const engine::Vector3 local = camera->transform().localEulerAngles();
        camera->transform().SetLocalEulerAngles({local.x, 0.0f, local.z});
    }
    if (cameraViewType == CameraViewType::TPS) ForceTpsToMainCamera();
}

// targetDirection just decides whether there is enough movement to turn for; the body turns to the
// camera's heading, so a sideways or backward move turns it the same way. With turnSpeed 5,
// multiplier 1 and a 0.02 s frame it covers 0.1 of the remaining turn.
void PlayerCameraControl::TurnWithMovement(const engine::Vector2& moveInput,
                                           const engine::Vector3& targetDirection, float deltaTime) {
    if (!rotateY || (moveInput.x == 0.0f && moveInput.y == 0.0f) || glm::length(targetDirection) <= 0.1f)
        return;
    const engine::Camera* camera = MainCamera();
    if (!camera) return;
    const engine::Quaternion heading = engine::Euler(0.0f, HeadingOf(camera->transform().forward()), 0.0f);
    rotateY->SetRotation(
        engine::Slerp(rotateY->rotation(), heading, turnSpeed * turnMultiplayer * deltaTime));
}

// Does nothing outside third person. The gradual form covers 10 * deltaTime of the remaining turn,
// 0.2 at 0.02 s, so it takes repeated calls to come round.
void PlayerCameraControl::RotateToTPSCameraView(bool immediately) {
    const engine::Camera* camera = MainCamera();
    if (cameraViewType != CameraViewType::TPS || !rotateY || !camera) return;
    const engine::Quaternion heading = engine::Euler(0.0f, HeadingOf(camera->transform().forward()), 0.0f);
    const float deltaTime = engine::App::Current().time().deltaTime();
    rotateY->SetRotation(immediately ? heading
                                     : engine::Lerp(rotateY->rotation(), heading, 10.0f * deltaTime));
}

void PlayerCameraControl::DisableLookCork() {
    lookToCork = false;
    corkFollow = {};
}

// Following a cork and rotating the third-person aim by input exclude each other: a cork passes
// false to SetEnableInputRotate, and null ends the follow and passes true.
void PlayerCameraControl::SetCorkLook(engine::Transform* cork) {
    corkFollow = cork;
    SetEnableInputRotate(cork == nullptr);
}

void PlayerCameraControl::SetEnableInputRotate(bool enabled) {
    if (!tpsAimComp) return;
    tpsAimComp->horizontal.inputAxisName = enabled ? "Mouse X" : "";
    tpsAimComp->vertical.inputAxisName = enabled ? "Mouse Y" : "";
}

engine::Vector3 PlayerCameraControl::GetPlayerRotation() const {
    return {rotateX ? rotateX->localEulerAngles().x : 0.0f, rotateY ? rotateY->localEulerAngles().y : 0.0f,
            0.0f};
}

// Takes the (pitch, yaw, 0) form that GetPlayerRotation returns and ignores z. mouseLook is
// initialised after both pivots are set so that it starts from the restored pose.
void PlayerCameraControl::SetPlayerRotation(const engine::Vector3& rotation) {
    if (rotateX) rotateX->SetLocalEulerAngles({rotation.x, 0.0f, 0.0f});
    if (rotateY) rotateY->SetLocalEulerAngles({0.0f, rotation.y, 0.0f});
    mouseLook.Init(rotateY.get(), rotateX.get());
}

void PlayerCameraControl::SetSensitivity(float sensitivity) {
    mouseLook.XSensitivity = sensitivity;
    mouseLook.YSensitivity = sensitivity;
    SetSensitivityTpsLook(sensitivity);
}

// The unscaled value is stored, so applying it again after a device change does not multiply
// twice: a setting of 2 gives speed 2 with the mouse and 6 with a gamepad at the default
// multiplier. It is stored before the null check, so it is kept even without an aim component.
void PlayerCameraControl::SetSensitivityTpsLook(float sensitivity) {
    tpsSensitivity_ = sensitivity;
    if (!tpsAimComp) return;
    const float speed = _lastIsGamepadInput ? sensitivity * _tpsSensGamepadMultiplayer : sensitivity;
    for (engine::AimAxis* axis : {&tpsAimComp->horizontal, &tpsAimComp->vertical}) {
        axis->speedMode = engine::AimAxis::SpeedMode::InputValueGain;
        axis->maxSpeed = speed;
    }
}

void PlayerCameraControl::SetVerticalInvert(bool invert) {
    mouseLook.verticalInvert = invert;
    // The aim axis takes the opposite flag to mouseLook: with invert off, invertInput is on.
    if (tpsAimComp) tpsAimComp->vertical.invertInput = !invert;
}

// The current view is saved before FreeLook overwrites it, since OnExitPhotoMode restores from it.
// _inPhotoMode also keeps Update from shutting off input while the game is blocked.
void PlayerCameraControl::OnEnterPhotoMode() {
    _inPhotoMode = true;
    _prevCameraType = cameraViewType;
    if (_photoModePoint && rotateY) _photoModePoint->SetPosition(rotateY->position());
    if (_photoModeCamera) _photoModeCamera->SetPriority(kPhotoPriority);
    cameraViewType = CameraViewType::FreeLook;
    PlayerCameraChanged().Raise(cameraViewType);
    UpdateCameraConfig();
}

void PlayerCameraControl::OnExitPhotoMode() {
    _inPhotoMode = false;
    if (_photoModeCamera) _photoModeCamera->SetPriority(-1);
    cameraViewType = _prevCameraType;
    PlayerCameraChanged().Raise(cameraViewType);
    UpdateCameraConfig();
}

// Toggles between the photo camera and third person, with the photo camera's priority as the
// state. _inPhotoMode and the saved view are not touched, so leaving photo mode still restores the
// view from before it.
void PlayerCameraControl::NextPhotoModeCamera() {
    const bool toPhoto = !IsPhotoCamera();
    if (_photoModeCamera) _photoModeCamera->SetPriority(toPhoto ? kPhotoPriority : -1);
    cameraViewType = toPhoto ? CameraViewType::FreeLook : CameraViewType::TPS;
    UpdateCameraConfig();
}

// Hands back the zoom along with the ray, so that callers can discount the stretch between the
// third-person camera and the player. Without a camera the ray starts at the world origin.
engine::Ray PlayerCameraControl::CameraRay(float& zoom) const {
    zoom = CameraDistance();
    const engine::Camera* camera = MainCamera();
    if (!camera) return engine::Ray(engine::Vector3(0.0f), engine::vec3::forward);
    return engine::Ray(camera->transform().position(), camera->transform().forward());
}

// Has to follow a cast into raycastHits and take that cast's count. The first hit is accepted
// without comparing, since the default hit's distance is no measurement; a count of 0 returns that
// default hit.
engine::RaycastHit PlayerCameraControl::FindNearestFromBuffer(int count) const {
    engine::RaycastHit nearest;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = raycastHits[static_cast<size_t>(i)];
        if (i == 0 || hit.distance < nearest.distance) nearest = hit;
    }
    return nearest;
}

// The ray starts ahead of the camera by the zoom: at zoom 3 and distance 5 it covers 3 to 8 units
// from the camera. Things between camera and player are passed over, and hit.distance counts from
// the moved origin.
bool PlayerCameraControl::DoCameraRaycast(engine::RaycastHit& hit, float distance, int32_t layerMask) {
    float zoom = 0.0f;
    engine::Ray ray = CameraRay(zoom);
    ray.origin += ray.direction * zoom;
    const int count = engine::Physics::RaycastNonAlloc(ray, raycastHits, distance, layerMask);
    hit = FindNearestFromBuffer(count);
    return count > 0;
}

// Leaves the ray at the camera, lengthens it by the zoom and subtracts the zoom from the results.
// At zoom 3 a hit 7 units from the camera is reported as 4 and one at 2 units as -1, so callers
// can meet negative distances.
int PlayerCameraControl::DoCameraRaycastNonAlloc(std::span<engine::RaycastHit> hits, float distance,
                                                 int32_t layerMask) {
    float zoom = 0.0f;
    const engine::Ray ray = CameraRay(zoom);
    const int count = engine::Physics::RaycastNonAlloc(ray, hits, distance + zoom, layerMask);
    for (int i = 0; i < count; ++i) hits[static_cast<size_t>(i)].distance -= zoom;
    return count;
}

bool PlayerCameraControl::DoCameraRaycastForBuilding(engine::RaycastHit& hit, float maxDistance,
                                                     int32_t layerMask, float tolerance) {
    float zoom = 0.0f;
    engine::Ray ray = CameraRay(zoom);
    ray.origin += ray.direction * zoom;
    const int count = engine::Physics::RaycastNonAlloc(ray, raycastHits, maxDistance, layerMask);
    if (count == 0) {
        hit = {};
        return false;
    }
    if (count == 1) {
        hit = raycastHits[0];
        return true;
    }
    // The loop relies on rising distance, as it stops at the first hit beyond the tolerance. With
    // the nearest at 2 and a tolerance of 0.5, a trigger at 2.4 is still taken, while one at 2.6
    // is not.
    z_OtherExtension::SortByDistance(raycastHits, count);
    const engine::RaycastHit& nearest = raycastHits[0];
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& candidate = raycastHits[static_cast<size_t>(i)];
        if (candidate.distance > nearest.distance + tolerance) {
            hit = nearest;
            return true;
        }
        if (candidate.collider && candidate.collider->gameObject().layer() == kBuildTriggerColliderLayer) {
            hit = candidate;
            return true;
        }
    }
    hit = nearest;
    return false;
}

// Aims through the viewport centre and, unlike DoCameraRaycast, makes no correction for the
// third-person zoom. Without a camera, hit is left unchanged.
bool PlayerCameraControl::DoCenterScreenRaycast(engine::RaycastHit& hit, float distance, int32_t layerMask) {
    const engine::Camera* camera = MainCamera();
    if (!camera) return false;
    const int count = engine::Physics::RaycastNonAlloc(camera->ViewportPointToRay(centerScreenViewport),
                                                       raycastHits, distance, layerMask);
    hit = FindNearestFromBuffer(count);
    return count > 0;
}

// The test is a sphere of radius 8 around the body pivot, not a box. Without a LayerManager the
// mask is 0, which selects no layer.
int PlayerCameraControl::GetBuildingTriggerBoxCast(std::span<engine::Collider*> colliders) const {
    const LayerManager* layers = LayerManager::Instance();
    const engine::Vector3 center = rotateY ? rotateY->position() : transform().position();
    return engine::Physics::OverlapSphereNonAlloc(center, kBuildingTriggerRadius, colliders,
                                                  layers ? layers->buildTriggerMask : 0);
}
