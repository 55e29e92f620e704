/*
 * Carries a thrown bait through its life: physics moves it until it touches water, then it turns
 * kinematic, follows a wave formula and is announced to the sharks. SetAttacked ties a shark to
 * it, and Update counts the time until that shark's bites are ended. Removal goes through the
 * network owner in a room and is a plain destroy otherwise. Awake saves the template values that
 * OnNetDestroy puts back.
 */
#include "game/weapons/BaitWater.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/Shark.hpp"
#include "game/world/WeatherManager.hpp"

namespace Torvane::Weapons {
namespace {

constexpr float kWaveScale = 0.2f;
constexpr float kWaveSpeed = 4.0f;
constexpr float kAttackPointDepth = 0.4f;
constexpr const char* kSeaZoneTag = "Water/SwminingZone";

}  // namespace

const engine::RpcTableBase& BaitWater::rpcTable() const {
    // Any member may send this, because the request comes from peers that do not own the bait; the
    // handler tests ownership itself.
    static const auto table = engine::RpcTable<BaitWater>().Add("DestroyBait", engine::RpcSender::AnyMember,
                                                                &BaitWater::RPC_DestroyBait);
    return table;
}

void BaitWater::Awake() {
    netView = GetComponent<engine::NetworkView>();
    if (!cachedRB)
        if (auto* body = GetComponent<engine::Rigidbody>()) cachedRB = *body;
    // Landing overwrites the layer, the kinematic flag and the eating point, so their starting
    // values are kept for OnNetDestroy.
    templateLayer_ = gameObject().layer();
    templateKinematic_ = cachedRB && cachedRB->isKinematic();
    if (AttackPointTransform) templateAttackPoint_ = AttackPointTransform->localPosition();
}

void BaitWater::OnNetDestroy() {
    gameObject().SetLayer(templateLayer_);
    if (cachedRB) {
        cachedRB->SetVelocity(engine::Vector3(0.0f));
        cachedRB->SetAngularVelocity(engine::Vector3(0.0f));
        cachedRB->SetIsKinematic(templateKinematic_);
    }
    if (AttackPointTransform) {
        AttackPointTransform->SetLocalPosition(templateAttackPoint_);
        AttackPointTransform->SetLocalRotation(engine::kIdentityRotation);
    }
    // With `onWater` left true, a reused bait would ignore its next contact with the water and
    // float at once.
    onWater = isAttacked = false;
    rotationOnWater = engine::Vector3(0.0f);
    h1 = h2 = currentDepth = timerAttack = 0.0f;
    _shark = {};
}

void BaitWater::Update() {
    if (isAttacked) {
        timerAttack += engine::App::Current().time().deltaTime();
        if (timerAttack > timeSharkAttack && _shark) {
            // The local copy stays usable if a call clears `_shark`, as OnNetDestroy does, and it
            // is tested again because the shark itself may be gone by then.
            const engine::Ref<Shark> shark = _shark;
            shark->AddPoisonFromBite();
            shark->OnEndAttackBites();
            if (shark) shark->SetNextBaitAttack();
        }
    }
    if (onWater) Float();
}

void BaitWater::Float() {
    const WeatherManager* weather = WeatherManager::Instance();
    if (!weather || !cachedRB) return;
    const float m = kWaveScale * weather->waveHeightMultiplyer;
    const engine::Vector3 at = transform().position();
    // Two samples of one sine wave, one unit apart along x; their difference gives the slope. With
    // a multiplier of 1 the scale is 0.2, and a difference of 0.1 tilts the bait by asin(0.1),
    // about 5.7 degrees.
    h1 = m * std::sin(kWaveSpeed * weather->kestrixTime + at.x - 1.0f);
    h2 = m * std::sin(kWaveSpeed * weather->kestrixTime + at.x);
    // The clamp matters for high waves: beyond 1 or -1, asin would return NaN and spoil the
    // rotation.
    const float tilt = std::asin(std::clamp(h2 - h1, -1.0f, 1.0f)) * engine::kRad2Deg;
    cachedRB->MoveRotation(engine::Euler(rotationOnWater + rotationDir * tilt));
    // The height is `currentDepth` plus the mean of both samples, while x and z stay put. A pause
    // holds back only this move, not the rotation above.
    if (!weather->Pause()) cachedRB->MovePosition({at.x, currentDepth + (h1 + h2) / 2.0f, at.z});
}

// Either this callback or the trigger one can land the bait; `onWater` keeps the later one from
// landing it twice.
void BaitWater::OnCollisionEnter(const engine::Collision& collision) {
    if (!onWater && collision.collider().transform().gameObject().CompareTag("Water")) LandOnWater();
}

void BaitWater::OnTriggerEnter(engine::Collider& other) {
    if (!onWater && other.gameObject().CompareTag(kSeaZoneTag)) LandOnWater();
}

void BaitWater::LandOnWater() {
    if (const int layer = engine::LayerMask::NameToLayer("Props"); layer >= 0) gameObject().SetLayer(layer);
    if (cachedRB) {
        cachedRB->SetVelocity(engine::Vector3(0.0f));
        cachedRB->SetAngularVelocity(engine::Vector3(0.0f));
        cachedRB->SetIsKinematic(true);
    }
    onWater = true;
    // The angles at landing become the base to which Float adds its tilt, so the bait keeps its
    // heading.
    rotationOnWater = transform().eulerAngles();
    if (AttackPointTransform) {
        const engine::Vector3 bait = transform().position();
        AttackPointTransform->SetPosition(bait + engine::vec3::down * kAttackPointDepth);
        AttackPointTransform->SetRotation(engine::LookRotation(bait - AttackPointTransform->position()));
    }
    // The sharks are told last, when `onWater` and the eating point are already set.
    EnemyManager::ForEachSharkDo([this](Shark& shark) { shark.NotifyBiteOnWater(*this); });
}

void BaitWater::SetAttacked(bool attacked, Shark* shark) {
    isAttacked = attacked;
    _shark = shark;
}

void BaitWater::UpdateAttackPointPosRotation(const engine::Transform& sharkTransform) {
    if (!AttackPointTransform) return;
    const engine::Vector3 bait = transform().position();
    engine::Vector3 toShark = sharkTransform.position() - bait;
    // Height is dropped so the point keeps a fixed depth. For a bait at the origin and a shark at
    // (3, -5, 4) the direction is (0.6, 0, 0.8), and the default `height` and `offset` put the
    // point at (1.2, -0.4, 1.6).
    toShark.y = 0.0f;
    const engine::Vector3 direction =
        engine::Magnitude(toShark) < 0.00001f ? engine::Vector3{0.0f} : engine::Normalized(toShark);
    const engine::Vector3 point = bait + engine::vec3::down * height + direction * offset;
    AttackPointTransform->SetPosition(point);
    // A look rotation needs a direction, which is missing when the point coincides with the bait.
    if (engine::SqrMagnitude(bait - point) > 0.0f)
        AttackPointTransform->SetRotation(engine::LookRotation(bait - point));
}

void BaitWater::OnEndAttacked() {
    isAttacked = false;
    DestroyBait();
}

void BaitWater::DestroyBait() {
    if (LobbyController::InRoom() && netView && netView->viewId() > 0) {
        if (netView->IsMine())
            engine::RoomService::Get().Destroy(gameObject());
        else if (const engine::RoomPlayer* owner = netView->owner())
            netView->RPC("DestroyBait", *owner);
        // A networked bait never reaches the local destroy below, even when no owner is found to
        // ask.
        return;
    }
    engine::Destroy(gameObject());
}

}  // namespace Torvane::Weapons

namespace Torvane::Weapons {

void BaitWater::RPC_DestroyBait() {
    if (LobbyController::InRoom() && netView && netView->IsMine())
        engine::RoomService::Get().Destroy(gameObject());
}

}  // namespace Torvane::Weapons
