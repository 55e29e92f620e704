/*
 * Flies the photo mode camera by the player's input. A camera change event places the object
 * behind the main camera and decides through `_active` whether it may move; Update then passes
 * each frame's input to Fly. The event is listened to only between OnEnable and OnDisable, while
 * the look settings are copied once, in Start.
 */
#include "game/guided/photo/PhotoModeCameraController.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/camera/FreeLookCamera.hpp"

engine::Transform* PhotoModeCameraController::MainCamera() const {
    // The assigned camera wins; otherwise the main camera is looked up on each call and not
    // stored.
    if (_mainCamera) return _mainCamera.get();
    engine::Camera* camera = engine::Camera::main();
    return camera ? &camera->transform() : nullptr;
}

void PhotoModeCameraController::Start() {
    if (!_freeLookCamera || !SettingsGameManager::HasInstance()) return;
    const z_GameSettingsData& settings = SettingsGameManager::Instance()->model();
    _freeLookCamera->SetSensitivity(settings.Sensetivity);
    _freeLookCamera->SetSmooth(settings.SmoothMouse);
    _freeLookCamera->SetVerticalInvert(settings.verticalInvert);
}

void PhotoModeCameraController::OnEnable() {
    PlayerCameraControl::PlayerCameraChanged().Subscribe(
        this, &PhotoModeCameraController::PlayerCameraControlOnPlayerCameraChanged);
}

void PhotoModeCameraController::OnDisable() {
    PlayerCameraControl::PlayerCameraChanged().UnsubscribeOwner(this);
}

void PhotoModeCameraController::PlayerCameraControlOnPlayerCameraChanged(CameraViewType view) {
    _active = view == CameraViewType::FreeLook;
    // Done for any view, so the object is placed even when the change leaves it inactive.
    if (const engine::Transform* main = MainCamera())
        transform().SetPosition(main->position() - kStartBehind * main->forward());
    // Reset before the free look camera receives this transform and saves its rotation values.
    transform().SetLocalRotation(engine::kIdentityRotation);
    if (!_freeLookCamera) return;
    _freeLookCamera->Init(&transform());
    _freeLookCamera->SaveLocalRotationValues();
}

void PhotoModeCameraController::Update() {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // The free look view alone is not enough; the game must also be in photo mode.
    if (!_active || !game || game->gameState() != Torvane::GameState::PhotoMode) return;
    const auto* hub = Torvane::InputSystem::InputController::Instance();
    if (!hub) return;
    const Torvane::InputSystem::InputControllerModel& input = hub->Input();
    Fly(input.moveHorizontal, input.moveVertical, input.mouseX, input.mouseY,
        engine::App::Current().time().deltaTime());
}

void PhotoModeCameraController::Fly(float horizontal, float vertical, float lookX, float lookY,
                                    float deltaTime) {
    moveInput = {horizontal, vertical};
    // Only longer input is shortened: (1, 1) becomes about (0.71, 0.71), while (0.5, 0) stays and
    // flies at half speed.
    if (glm::length(moveInput) > 1.0f) moveInput = glm::normalize(moveInput);
    // Diagonal input flies no faster than straight input.
    _speed = _maxSpeed * glm::length(moveInput);
    // The forward direction is not flattened, so looking up and moving forward climbs.
    const engine::Vector3 along = transform().right() * moveInput.x + transform().forward() * moveInput.y;
    // Uses `_maxSpeed` because `along` already carries the input's length, which `_speed` would
    // count twice.
    transform().SetPosition(transform().position() + along * _maxSpeed * deltaTime);
    // Looking comes after moving, so this frame's turn first steers the next step.
    if (_freeLookCamera) _freeLookCamera->LookRotation(lookX, lookY, deltaTime);
}
