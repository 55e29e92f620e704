#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Camera.hpp"
#include "game/player/MouseLook.hpp"
#include "game/player/camera/CameraViewType.hpp"

class Player;
class ZoomInOutTPSCamera;

// The local player's camera controller: picks the first-person, third-person, dialog or photo
// virtual camera, turns body and view from look input, follows a fishing cork, and casts the rays
// with which building, interaction, weapons and tools aim.
class PlayerCameraControl : public engine::Behaviour {
public:
    static constexpr engine::Vector3 centerScreenViewport{0.5f, 0.5f, 0.0f};
    static constexpr int32_t kBuildTriggerColliderLayer = 27;

    // Raised with the view type whenever the live virtual camera changes.
    static engine::Event<CameraViewType>& PlayerCameraChanged();

    engine::Ref<engine::Transform> rotateY;  // yaw: the body's heading
    engine::Ref<engine::Transform> rotateX;  // pitch: carries the first-person view

    bool _lookToHook = false;
    bool lookToCork = false;
    bool needUpdateRotation = false;
    engine::Ref<engine::Transform> corkFollow;     // the cork followed in third person
    engine::Ref<engine::Transform> lookTransform;  // the cast cork the view turns to

    engine::Ref<engine::CameraBrain> Brain;
    engine::Ref<engine::Camera> mainCamera;
    MouseLook mouseLook;
    engine::Ref<engine::VirtualCamera> fpsVirtualCamera;
    engine::Ref<engine::VirtualCamera> tpsVirtualCamera;
    engine::Ref<engine::VirtualCameraAim> tpsAimComp;
    engine::Ref<ZoomInOutTPSCamera> zoomInOutComp;
    engine::Ref<engine::VirtualCamera> dialogVirtualCamera;
    engine::Ref<engine::VirtualCamera> _photoModeCamera;
    engine::Ref<engine::Transform> _photoModePoint;

    float turnSpeed = 5.0f;
    float turnMultiplayer = 1.0f;
    float _tpsSensGamepadMultiplayer = 3.0f;

    CameraViewType cameraViewType = CameraViewType::FPS;
    CameraViewType _prevCameraType = CameraViewType::None;
    bool _inPhotoMode = false;
    bool _lastIsGamepadInput = false;

    std::array<engine::RaycastHit, 100> raycastHits{};

    Player* PlayerOwner() const;
    bool AllowInputControl() const { return allowInputControl_; }
    // The dialog camera is enabled exactly while input control is allowed.
    void SetAllowInputControl(bool allow);
    bool LookToHook() const { return _lookToHook; }
    void SetLookToHook(bool look) { _lookToHook = look; }
    bool followLookToHook() const { return false; }
    // The third-person zoom distance in that view, else 0.
    float CameraDistance() const;
    bool IsFPSCamera() const { return cameraViewType == CameraViewType::FPS; }
    bool IsPhotoCamera() const { return _photoModeCamera && _photoModeCamera->priority() > 0; }

    // Input control and the main camera on or off.
    void SetActive(bool active);

    void ChangeCamera();
    void NextCameraView();
    void UpdateCameraConfig();
    void UpdateCameraRotation();
    void RestoreFpsCamera();
    void RestoreRotateX(engine::Transform& parent, float xRotation);
    void SetRotationY(float yaw);
    void RotateView(bool isSitting, const engine::Vector2& moveInput, const engine::Vector3& targetDirection,
                    float deltaTime);
    void RotateToTPSCameraView(bool immediately);

    void EnableLookCork() { lookToCork = true; }
    void DisableLookCork();
    void SetCorkLook(engine::Transform* cork);
    void SetEnableInputRotate(bool enabled);
    void SetLookTransform(engine::Transform* target) { lookTransform = target; }

    // (pitch, yaw, 0) in local degrees.
    engine::Vector3 GetPlayerRotation() const;
    void SetPlayerRotation(const engine::Vector3& rotation);

    void SetSensitivity(float sensitivity);
    void SetSensitivityTpsLook(float sensitivity);
    void SetSmooth(bool smooth) { mouseLook.smooth = smooth; }
    void SetVerticalInvert(bool invert);

    void OnEnterPhotoMode();
    void OnExitPhotoMode();
    void NextPhotoModeCamera();

    bool DoCameraRaycast(engine::RaycastHit& hit, float distance, int32_t layerMask);
    int DoCameraRaycastNonAlloc(std::span<engine::RaycastHit> hits, float distance, int32_t layerMask);
    // The nearest hit, unless a build trigger collider lies within `tolerance` beyond it; false
    // when the nearest stands for nothing to build on.
    bool DoCameraRaycastForBuilding(engine::RaycastHit& hit, float maxDistance, int32_t layerMask,
                                    float tolerance);
    bool DoCenterScreenRaycast(engine::RaycastHit& hit, float distance, int32_t layerMask);
    engine::RaycastHit FindNearestFromBuffer(int count) const;
    int GetBuildingTriggerBoxCast(std::span<engine::Collider*> colliders) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    bool IsLocalPlayer() const;
    engine::Camera* MainCamera() const;
    void ApplySavedSensitivity();
    void UpdateTpsPriority();
    // Seated in third person: the body model takes the seat's third-person anchor.
    void PlaceSeatedBody();
    void FollowCork(float deltaTime);
    void TurnYawToward(const engine::Vector3& target, float deltaTime);
    void ForceTpsToMainCamera();
    void TurnWithMovement(const engine::Vector2& moveInput, const engine::Vector3& targetDirection,
                          float deltaTime);
    engine::Ray CameraRay(float& zoom) const;
    void OnCameraActivated(engine::VirtualCamera* live, engine::VirtualCamera* previous);

    bool allowInputControl_ = false;
    float tpsSensitivity_ = 2.0f;
    mutable engine::Ref<Player> playerOwner_;
    uint64_t brainSubscription_ = 0;
};
