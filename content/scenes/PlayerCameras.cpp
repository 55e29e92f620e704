/*
 * Assembles the player's physical body, virtual cameras and view containers, and a separate rig
 * for the pause camera. The functions hang new objects under ones the caller passes in and store
 * references to them in the fields of game components. They rely on earlier steps: the body needs
 * the Player component on the root, the virtual cameras need the pitch transform in
 * control.rotateX, and the views need a FirstPersonController below the root.
 */
#include "content/scenes/PlayerCameras.hpp"

#include <bit>
#include <cstdint>

#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/photo/PhotoModeCameraController.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/player/camera/BigHeadListener.hpp"
#include "game/player/camera/DisablePlayerScript.hpp"
#include "game/player/camera/FreeLookCamera.hpp"
#include "game/player/camera/FreeMoveCamera.hpp"
#include "game/player/camera/PlayerViewComponent.hpp"
#include "game/player/camera/WaterYLimitCameraExtension.hpp"
#include "game/player/camera/ZoomInOutTPSCamera.hpp"
#include "game/player/movement/PlayerFlyMode.hpp"
#include "game/player/movement/PlayerJumperFloor.hpp"
#include "game/player/movement/PlayerLiftStackCheker.hpp"
#include "game/player/movement/PlayerTrampolineTrigger.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/world/RainSplashView.hpp"

namespace content {
namespace {

constexpr float kBodyHeight = 1.8f;
constexpr int32_t kFpsPriority = 10;
constexpr int32_t kDialogPriority = 5;
constexpr float kPhotoPivotHeight = 1.0f;
constexpr float kTpsDistance = 3.0f;
constexpr float kWaterHeight = 1.0f;
const engine::Vector3 kPauseCameraOffset{0.0f, 4.0f, -12.0f};

// Makes a child with a trigger box and a T on the same object. The box is added first, so T's
// object already has it when T arrives, and the lift check below fetches it from there.
template <class T>
T& AddTriggerPart(engine::Transform& parent, const char* name, const engine::Vector3& localPosition,
                  const engine::Vector3& size) {
    // The layer constant used below is a bit mask, while SetLayer takes an index. Counting the
    // trailing zeros converts one to the other: a mask of 256 gives 8. This holds for a mask with
    // a single bit set; with more, only the lowest would count.
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    // Off the default layer, so the body's own triggers never block the use ray or other queries.
    object.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmPlayerTrigger)));
    object.transform().SetLocalPosition(localPosition);
    engine::BoxCollider& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    return object.AddComponent<T>();
}

}  // namespace

void AddPlayerBody(engine::SceneObject& root, FirstPersonController& mover) {
    engine::SceneObject& body = mover.gameObject();
    // The sharks look for the body on the player layer, triggers for its tag.
    body.SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmPlayer)));
    body.SetTag("Player");
    engine::CharacterController& collider = body.AddComponent<engine::CharacterController>();
    // A kinematic body makes the triggers the body carries (feet, climb-aboard, lift check) meet what
    // they touch.
    body.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    collider.SetHeight(kBodyHeight);
    // Radius and skin width are read from the mover's own fields, so they must hold their values
    // before this call. The height comes from the constant here, from which the feet, lift box and
    // head positions are also worked out.
    collider.SetRadius(mover.radiusOnDovo);
    collider.SetSkinWidth(mover.skinWidthOnDovo);
    mover.m_IsWalking = true;
    mover.m_RunstepLenghten = 0.7f;
    mover.m_JumpSpeed = 5.0f;
    mover.m_StickToGroundForce = 10.0f;
    mover.m_GravityMultiplier = 2.0f;
    mover.m_StepInterval = 5.0f;
    mover.waterLevelY = 0.0f;
    mover._maxSpeedClimbingDistance = 0.05f;

    // The body's origin is at its middle, so the feet are at -0.9 for a height of 1.8. The feet
    // box is 0.1 high and spans -0.95 to -0.85, reaching 0.05 below the collider to touch what the
    // player stands on.
    const float feet = -kBodyHeight * 0.5f;
    AddTriggerPart<PlayerTrampolineTrigger>(body.transform(), "Feet", {0.0f, feet, 0.0f}, {0.3f, 0.1f, 0.3f})
        ._firstPersonController = mover;
    // Centred 0.3 ahead and 0.4 deep, this box covers 0.1 to 0.5 in front of the body's axis, so
    // it meets things the player is facing.
    AddTriggerPart<PlayerJumperFloor>(body.transform(), "JumperFloor", {0.0f, 0.0f, 0.3f}, {0.4f, 0.4f, 0.4f})
        ._firstPersonController = mover;
    // The box is 1.8 * 0.8 = 1.44 high and centred, so it ends 0.18 short of both feet and head. A
    // floor or ceiling that just touches the body therefore stays outside it.
    PlayerLiftStackCheker& lift = AddTriggerPart<PlayerLiftStackCheker>(
        body.transform(), "LiftStackCheck", {0.0f, 0.0f, 0.0f}, {0.2f, kBodyHeight * 0.8f, 0.2f});
    lift._boxCollider = lift.GetComponent<engine::BoxCollider>();
    // Player has to be on the root by now, or the lift check gets no player.
    lift._player = root.GetComponent<Player>();
    engine::SceneObject& head = engine::SceneObject::Create("Head", &body.transform());
    // This puts the head point at 0.9 - 0.15 = 0.75 above the middle of the body, a little under
    // its top.
    head.transform().SetLocalPosition({0.0f, kBodyHeight * 0.5f - 0.15f, 0.0f});
    body.AddComponent<BigHeadListener>()._headTransform = head.transform();
    root.AddComponent<PlayerFlyMode>().playerController = mover;
    root.AddComponent<DisablePlayerScript>();
}

void AddPlayerVirtualCameras(engine::SceneObject& root, PlayerCameraControl& control) {
    // The pitch transform is both parent and follow target, so control.rotateX must be set before
    // this function runs.
    engine::SceneObject& fps = engine::SceneObject::Create("FpsVirtualCamera", control.rotateX.get());
    engine::VirtualCamera& fpsCamera = fps.AddComponent<engine::VirtualCamera>();
    fpsCamera.SetPriority(kFpsPriority);
    fpsCamera.SetFollow(control.rotateX.get());
    control.fpsVirtualCamera = fpsCamera;

    // This camera follows the same pitch transform but hangs under the root, so it does not
    // inherit the body's turning through its parent.
    engine::SceneObject& tps = engine::SceneObject::Create("TpsVirtualCamera", &root.transform());
    engine::VirtualCamera& tpsCamera = tps.AddComponent<engine::VirtualCamera>();
    tpsCamera.SetPriority(0);
    tpsCamera.SetFollow(control.rotateX.get());
    tps.AddComponent<engine::VirtualCameraBody>().cameraDistance = kTpsDistance;
    control.tpsAimComp = tps.AddComponent<engine::VirtualCameraAim>();
    tps.AddComponent<WaterYLimitCameraExtension>().waterLevel = {0.0f, kWaterHeight, 0.0f};
    ZoomInOutTPSCamera& zoom = tps.AddComponent<ZoomInOutTPSCamera>();
    zoom.Camera = tpsCamera;
    control.tpsVirtualCamera = tpsCamera;
    control.zoomInOutComp = zoom;

    engine::SceneObject& dialog = engine::SceneObject::Create("DialogVirtualCamera", &root.transform());
    engine::VirtualCamera& dialogCamera = dialog.AddComponent<engine::VirtualCamera>();
    dialogCamera.SetPriority(kDialogPriority);
    // Created switched off, so its priority of 5 has no effect until something enables it. The
    // starting priorities all differ: 10 for first person, 5 for dialog, 0 for third person and -1
    // for photo mode.
    dialogCamera.SetEnabled(false);
    control.dialogVirtualCamera = dialogCamera;

    // Photo mode's point follows the body on entry; its camera looks around it freely.
    engine::SceneObject& photoPoint = engine::SceneObject::Create("PhotoModePoint", &root.transform());
    engine::SceneObject& photo = engine::SceneObject::Create("PhotoModeCamera", &photoPoint.transform());
    photo.transform().SetLocalPosition({0.0f, kPhotoPivotHeight, 0.0f});
    engine::VirtualCamera& photoCamera = photo.AddComponent<engine::VirtualCamera>();
    photoCamera.SetPriority(-1);
    FreeLookCamera& freeLook = photo.AddComponent<FreeLookCamera>();
    // The free look works on the camera's own transform, 1 unit above the photo point. Moving the
    // point therefore carries the camera along without disturbing the look angles.
    freeLook.Init(&photo.transform());
    photo.AddComponent<PhotoModeCameraController>()._freeLookCamera = freeLook;
    control._photoModeCamera = photoCamera;
    control._photoModePoint = photoPoint.transform();
}

void AddPlayerViews(engine::SceneObject& root, engine::SceneObject& arms) {
    // The body is found by its component, and the result is used at once, so the controller must
    // already exist somewhere under the root.
    engine::SceneObject& body = root.GetComponentInChildren<FirstPersonController>(true)->gameObject();
    PlayerViewComponent& views = root.AddComponent<PlayerViewComponent>();
    views.firstViewContainer = arms;
    // The container is a child of the body and turns with it, while the arms hang from the pitch
    // transform and tilt with the view too.
    views.thirdViewContainer = engine::SceneObject::Create("ThirdPersonView", &body.transform()).transform();
}

void AddPauseRig(Torvane::GameManager& manager) {
    engine::SceneObject& rig = engine::SceneObject::Create("MainMenuLookAtPoint");
    MainMenuLookAtPoint& point = rig.AddComponent<MainMenuLookAtPoint>();
    engine::SceneObject& orbitObject = engine::SceneObject::Create("CameraOrbit", &rig.transform());
    orbitObject.transform().SetPosition({0.0f, 2.0f, 0.0f});
    CameraOrbit& orbit = orbitObject.AddComponent<CameraOrbit>();
    orbit.SetEnabled(false);
    engine::SceneObject& cameraObject =
        engine::SceneObject::Create("PauseGameCamera", &orbitObject.transform());
    cameraObject.transform().SetLocalPosition(kPauseCameraOffset);
    // Aimed only after it is placed, because the direction depends on the position. The orbit
    // centre is at height 2, so the camera stands at (0, 6, -12) and looks down at (0, 2, 0). As a
    // child of the orbit it keeps that distance and aim while the orbit turns.
    cameraObject.transform().LookAt(orbitObject.transform().position());
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    camera.SetDepth(1.0f);
    cameraObject.SetActive(false);
    engine::SceneObject& rain = engine::SceneObject::Create("RainPause", &cameraObject.transform());
    // The rain has its own flag besides the camera's, so it shows only when both objects are
    // active.
    rain.SetActive(false);
    point.pauseGameCamera = cameraObject;
    point.CameraOrbit = orbit;
    point.rainPause = rain;
    point._rainSplashView = rain.AddComponent<RainSplashView>();
    manager.MainMenuLookAtPoint = point;

    // The debug fly-through camera, switched on by hand.
    engine::SceneObject& debugCamera = engine::SceneObject::Create("FreeMoveCamera");
    debugCamera.transform().SetPosition({0.0f, 4.0f, -6.0f});
    debugCamera.AddComponent<engine::Camera>().SetDepth(2.0f);
    debugCamera.AddComponent<FreeMoveCamera>();
    debugCamera.SetActive(false);
}

}  // namespace content
