/*
 * Moves a player along a cable between two posts on a physics hook and shows hook copies on other
 * riders. Interact checks the place through CanAttach and calls AttachZipline, which fixes start
 * and end, hangs the rider under a new hook and lets _zipping turn true a frame later. From then
 * on Update pushes the hook toward the end until arrival or a press, and ResetZipline takes the
 * ride down. SpawnZipline and DestroyZipline work apart from this on player2zip, whose copies
 * LateUpdate keeps in place. SendAnimation reports a local ride's start with false and its end
 * with true.
 */
#include "game/devices/ZipLineInteractionTrigger.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Rounding.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/DeviceUse.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"
#include "game/devices/zipline/ZipLineHook.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/utils/extensions/z_EntityExtension.hpp"
#include "game/utils/generated/z_Layers.hpp"

using Torvane::Building::ZipLineBaseBuilding;

namespace {

// Where a hook copy hangs in its rider's frame, and how far it slides forward per degree of pitch.
const engine::Vector3 kCopyOffset{0.0f, 1.13f, 0.2f};
constexpr float kCopyForwardPerDegree = 0.0143f;

// The hook model's layer: the first-person hand layer while its own rider looks through the camera.
int HookLayer(bool isFpsCamera) {
    // The constants are bit masks while a layer is set by index, so the zeros below the set bit
    // are counted: a mask of 8 gives 3.
    return std::countr_zero(
        static_cast<uint32_t>(isFpsCamera ? z_Layers::lmHandWeapon : z_Layers::lmDefault));
}

bool InteractionPressed() {
    const auto* input = Torvane::InputSystem::InputController::Instance();
    return input && input->InteractionPressed();
}

// The rotation's pitch in degrees, in (-180, 180].
float SignedPitch(const engine::Quaternion& rotation) {
    const float x = engine::EulerAngles(rotation).x;
    // An angle of 350 becomes -10 and 30 stays 30, so a small tilt the other way is not taken for
    // a large one.
    return x > 180.0f ? x - 360.0f : x;
}

}  // namespace

void ZipLineInteractionTrigger::SetData(ZipLineBaseBuilding& from, ZipLineBaseBuilding& to,
                                        const GameplayConst& gameplayConst) {
    _zipLine1 = from;
    _zipLine2 = to;
    _gameplayConst = &gameplayConst;
}

bool ZipLineInteractionTrigger::CheckZipLines(const ZipLineBaseBuilding* from,
                                              const ZipLineBaseBuilding* to) const {
    // Nulls are refused first; otherwise two null arguments would match a ride object whose posts
    // are not set.
    return from && to && _zipLine1.get() == from && _zipLine2.get() == to;
}

const GameplayConst& ZipLineInteractionTrigger::Gameplay() const {
    if (_gameplayConst) return *_gameplayConst;
    // Built on the first call without a set of constants and then kept, so the returned reference
    // stays valid as long as this object.
    if (!defaults_) defaults_.emplace();
    return *defaults_;
}

engine::Vector3 ZipLineInteractionTrigger::GetStartPoint(const engine::Vector3& playerPos) const {
    if (!_zipLine1 || !_zipLine2) return playerPos;
    const engine::Vector3 a = _zipLine1->LinePointPosition();
    const engine::Vector3 b = _zipLine2->LinePointPosition();
    const engine::Vector3 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    if (std::sqrt(lengthSquared) < kSamePointDistance) return a;
    // t is the share of the cable at which the position projects onto it. With a at (0,0,0), b at
    // (10,0,0) and the player at (4,2,0), 40 / 100 gives 0.4 and the point (4,0,0); a player
    // behind a gets a negative t, clamped to a itself.
    const float t = std::clamp(glm::dot(playerPos - a, along) / lengthSquared, 0.0f, 1.0f);
    return a + along * t;
}

engine::Vector3 ZipLineInteractionTrigger::GetEndPoint(const FirstPersonController& controller) const {
    // Both posts are read directly, so they must be set before the call.
    const engine::Vector3 a = _zipLine1->LinePointPosition();
    const engine::Vector3 b = _zipLine2->LinePointPosition();
    const int32_t heightA = engine::RoundToInt(a.y);
    const int32_t heightB = engine::RoundToInt(b.y);
    // Heights 2.4 and 1.6 both round to 2 and count as level, so the rider's facing decides; 2.6
    // and 2.4 round to 3 and 2, and the second post is the end.
    if (heightA != heightB) return heightA < heightB ? a : b;
    return glm::dot(controller.transform().forward(), b - a) > 0.0f ? b : a;
}

bool ZipLineInteractionTrigger::CanAttach(const engine::Vector3& playerPosition) const {
    if (!_zipLine1 || !_zipLine2) return false;
    const engine::Vector3 a = _zipLine1->LinePointPosition();
    const engine::Vector3 b = _zipLine2->LinePointPosition();
    const int32_t heightA = engine::RoundToInt(a.y);
    const int32_t heightB = engine::RoundToInt(b.y);
    if (heightA == heightB) return true;
    const engine::Vector3 lower = heightA < heightB ? a : b;
    // Measured from the nearest cable point, not from the player, so standing far below the cable
    // does not count as distance along it.
    return glm::length(GetStartPoint(playerPosition) - lower) > Gameplay().zipArrivalThreshold;
}

void ZipLineInteractionTrigger::Interact(Player& instigator, bool forceAction) {
    const bool local = instigator.IsLocal();
    if (instigator.armsAnimator && instigator.armsAnimator->EatAnimNow) {
        if (local) device_use::ShowInteractButton(false);
        return;
    }
    if (local) {
        device_use::ShowInteractButton(true);
        if (!forceAction && !InteractionPressed()) return;
        device_use::ShowInteractButton(false);
        device_use::MarkActionFrame(instigator);
    }
    // The same use ends a ride under way; a local player who is not its rider cannot end it.
    if (_zipping) {
        if (local && _playerFpsController != instigator.fpsController) return;
        DetachPlayer(instigator);
        return;
    }
    if (!instigator.fpsController || !CanAttach(instigator.fpsController->transform().position())) return;
    AttachZipline(instigator, instigator.fpsController->transform().position());
    if (local) SendAnimation(instigator, false, *this);
}

engine::SceneObject* ZipLineInteractionTrigger::MakeHook(const engine::Vector3& position,
                                                         const engine::Quaternion& rotation) {
    if (!_zipLine1) return nullptr;
    engine::SceneObject* hook =
        engine::App::Current().templates().Instantiate(_zipLine1->ZipHookTemplate(), position, rotation);
    if (!hook) return nullptr;
    hook->transform().SetLocalScale(engine::Vector3{1.0f});
    hook->SetActive(true);
    if (auto* parts = hook->GetComponent<ZipLineHook>(); parts && parts->rig)
        parts->rig->SetUseGravity(false);
    return hook;
}

void ZipLineInteractionTrigger::AttachZipline(Player& player, const engine::Vector3& playerPos) {
    if (!player.fpsController || !_zipLine1 || !_zipLine2) return;
    _startPoint = GetStartPoint(playerPos);
    _endPoint = GetEndPoint(*player.fpsController);
    const engine::Quaternion rotation = engine::LookRotation(_endPoint - _startPoint);
    engine::SceneObject* hook = MakeHook(_startPoint, rotation);
    if (!hook) return;
    _zipHookObject = hook->GetComponent<ZipLineHook>();
    _localZip = _zipHookObject ? _zipHookObject->rig : nullptr;
    _playerFpsController = player.fpsController;
    _playerFpsController->SetIsZipping(true);
    if (player.Interactions) player.Interactions->lastInteractionObject = this;
    UpdateViewHookedObject(!player.cameraControll || player.cameraControll->IsFPSCamera());
    if (player.armsAnimator) player.armsAnimator->UpdateJumpAnim(false);
    hook->transform().SetPosition(_startPoint);
    hook->transform().SetRotation(rotation);
    // The delay keeps the press that boarded from being read by Update in the same frame as the
    // press that ends the ride.
    SetZippingNextFrame(true);
}

void ZipLineInteractionTrigger::UpdateViewHookedObject(bool isFpsCamera) {
    if (!_zipHookObject || !_playerFpsController) return;
    engine::Transform* container =
        (isFpsCamera ? _zipHookObject->fpsContainer : _zipHookObject->tpsContainer).get();
    engine::Transform& rider = _playerFpsController->transform();
    // A hook without the wanted container takes the rider on its own transform; the zero local
    // values then put the rider exactly on that attach point.
    rider.SetParent(container ? container : &_zipHookObject->transform(), false);
    rider.SetLocalPosition(engine::Vector3{0.0f});
    rider.SetLocalRotation(engine::kIdentityRotation);
    if (_zipHookObject->model)
        z_EntityExtension::SetLayerRecursively(*_zipHookObject->model, HookLayer(isFpsCamera));
    if (!isFpsCamera) return;
    Player* player = _playerFpsController->PlayerOwner();
    PlayerCameraControl* camera = player ? player->cameraControll.get() : nullptr;
    if (!camera) return;
    if (camera->rotateX) {
        const engine::Vector3 angles = camera->rotateX->localEulerAngles();
        // Pitch and yaw are cleared and only the roll stays. The mouse look saves its values after
        // this, or it would keep the angles from before the ride.
        camera->rotateX->SetLocalEulerAngles(engine::Vector3{0.0f, 0.0f, angles.z});
    }
    camera->mouseLook.SaveLocalRotationValues();
}

void ZipLineInteractionTrigger::ResetZipline() {
    if (!_zipping) return;
    if (_playerFpsController) {
        Player* player = _playerFpsController->PlayerOwner();
        if (player) {
            // The rider hangs in the hook's hierarchy, so it moves back to its player before the
            // hook is destroyed.
            _playerFpsController->transform().SetParent(&player->transform(), true);
            if (PlayerCameraControl* camera = player->cameraControll.get()) {
                if (camera->rotateY) {
                    const engine::Vector3 yaw = camera->rotateY->localEulerAngles();
                    // rotateY keeps its yaw and loses its pitch, rotateX the reverse, so each
                    // pivot turns about its own axis again.
                    camera->rotateY->SetLocalEulerAngles(engine::Vector3{0.0f, yaw.y, yaw.z});
                }
                if (camera->rotateX) {
                    const engine::Vector3 pitch = camera->rotateX->localEulerAngles();
                    camera->rotateX->SetLocalEulerAngles(engine::Vector3{pitch.x, 0.0f, pitch.z});
                }
            }
            if (player->Interactions) player->Interactions->lastInteractionObject = nullptr;
        }
    }
    if (_zipHookObject) engine::Destroy(_zipHookObject->gameObject());
    _zipHookObject = nullptr;
    _localZip = nullptr;
    _zipping = false;
    // A change still waiting for its frame is dropped, or Update could turn the ride on again.
    zippingAtFrame_ = -1;
    if (_playerFpsController) _playerFpsController->SetIsZipping(false);
    _playerFpsController = nullptr;
}

void ZipLineInteractionTrigger::DetachPlayer(Player& player) {
    ResetZipline();
    // The player comes as a parameter because ResetZipline has cleared the rider by now.
    if (player.IsLocal()) SendAnimation(player, true, *this);
}

void ZipLineInteractionTrigger::SetZippingNextFrame(bool value) {
    pendingZipping_ = value;
    // Set in frame 100, the value takes effect in the first Update from frame 101 on; a second
    // call before that replaces the first.
    zippingAtFrame_ = engine::App::Current().time().frameCount() + 1;
}

void ZipLineInteractionTrigger::SendAnimation(Player& player, bool zipping,
                                              const ZipLineInteractionTrigger& line) {
    if (!player.AdditionalRPCs || !line._zipLine1 || !line._zipLine2) return;
    player.AdditionalRPCs->UpdateZipLineAnimation(line._zipLine1->id, line._zipLine2->id, zipping);
}

void ZipLineInteractionTrigger::Update() {
    // With >= instead of ==, the value is still applied when Update did not run in the exact
    // frame; -1 means none is waiting.
    if (zippingAtFrame_ >= 0 && engine::App::Current().time().frameCount() >= zippingAtFrame_) {
        _zipping = pendingZipping_;
        zippingAtFrame_ = -1;
    }
    if (!_zipping || !_localZip) return;
    const engine::Vector3 along = _endPoint - _startPoint;
    const float length = glm::length(along);
    const engine::Vector3 direction = length < kSamePointDistance ? engine::Vector3{0.0f} : along / length;
    const float deltaTime = engine::App::Current().time().deltaTime();
    _localZip->AddForce(direction * Gameplay().zipLineSpeed * deltaTime, engine::ForceMode::Acceleration);
    Player* rider = _playerFpsController ? _playerFpsController->PlayerOwner() : nullptr;
    // Arrival and the press are judged only where the rider is local, and that client then tells
    // the others.
    if (!rider || !rider->IsLocal()) return;
    const bool arrived =
        glm::length(_localZip->transform().position() - _endPoint) <= Gameplay().zipArrivalThreshold;
    if (!arrived && !InteractionPressed()) return;
    // The rider was read before this call, since ResetZipline clears _playerFpsController.
    ResetZipline();
    SendAnimation(*rider, true, *this);
}

engine::SceneObject* ZipLineInteractionTrigger::CopyOf(const FirstPersonController& controller) const {
    for (const auto& [rider, hook] : player2zip)
        if (rider.get() == &controller) return hook.get();
    return nullptr;
}

void ZipLineInteractionTrigger::SpawnZipline(Player& player, const engine::Vector3& playerPos) {
    if (!player.fpsController) return;
    FirstPersonController& controller = *player.fpsController;
    const engine::Vector3 start = GetStartPoint(playerPos);
    const engine::Vector3 end = GetEndPoint(controller);
    const engine::Quaternion rotation = engine::LookRotation(end - start);
    engine::SceneObject* hook = MakeHook(start, rotation);
    if (!hook) return;
    controller.SetIsZipping(true);
    if (auto* parts = hook->GetComponent<ZipLineHook>(); parts && parts->model)
        z_EntityExtension::SetLayerRecursively(*parts->model, HookLayer(false));
    // The reverse of AttachZipline: here the hook hangs on the rider, whose own movement carries
    // it.
    hook->transform().SetParent(&controller.transform(), false);
    // The copy takes its heading from the rider, so only the slope is set, as a positive pitch:
    // 330 becomes -30 and then 30.
    hook->transform().SetLocalRotation(engine::Euler(std::fabs(SignedPitch(rotation)), 0.0f, 0.0f));
    hook->transform().SetLocalScale(engine::Vector3{1.0f});
    // The older copy is looked up before its entry is erased. The erase also clears entries whose
    // controller is gone, and the new entry is then the rider's only one.
    if (engine::SceneObject* older = CopyOf(controller)) engine::Destroy(*older);
    std::erase_if(player2zip,
                  [&](const auto& entry) { return entry.first.get() == &controller || !entry.first; });
    player2zip.emplace_back(controller, *hook);
}

void ZipLineInteractionTrigger::DestroyZipline(Player& player) {
    if (!player.fpsController) return;
    FirstPersonController& controller = *player.fpsController;
    const auto entry = std::find_if(player2zip.begin(), player2zip.end(), [&](const auto& candidate) {
        return candidate.first.get() == &controller;
    });
    if (entry == player2zip.end()) return;
    if (entry->second) engine::Destroy(*entry->second);
    player2zip.erase(entry);
    controller.SetIsZipping(false);
}

void ZipLineInteractionTrigger::LateUpdate() {
    for (const auto& [rider, hook] : player2zip) {
        if (!rider || !hook) continue;
        engine::Transform& copy = hook->transform();
        engine::Vector3 at = kCopyOffset;
        const float pitch = SignedPitch(copy.localRotation());
        // The offset starts afresh each frame, so the slide does not add up. At a pitch of 30 the
        // copy moves 30 * 0.0143 = 0.429 along its own forward; a level one stays at the bare
        // offset.
        if (pitch > 0.0f && pitch < 90.0f)
            at += copy.localRotation() * engine::vec3::forward * (kCopyForwardPerDegree * pitch);
        copy.SetLocalPosition(at);
    }
}

void ZipLineInteractionTrigger::OnEnable() {
    InteractionObject::OnEnable();
    PlayerCameraControl::PlayerCameraChanged().Subscribe(this,
                                                         &ZipLineInteractionTrigger::OnPlayerCameraChanged);
}

void ZipLineInteractionTrigger::OnDisable() {
    PlayerCameraControl::PlayerCameraChanged().Unsubscribe(this,
                                                           &ZipLineInteractionTrigger::OnPlayerCameraChanged);
    InteractionObject::OnDisable();
}

void ZipLineInteractionTrigger::OnDestroy() {
    // Frees the rider from the hook before this object goes, without a message to the others.
    ResetZipline();
}

void ZipLineInteractionTrigger::OnPlayerCameraChanged(CameraViewType view) {
    UpdateViewHookedObject(view == CameraViewType::FPS);
}
