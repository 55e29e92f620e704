/*
 * Carries a projectile from release to impact. Shoot stores the impulse through Release and, for
 * the owner of an online arrow, sends it to the other peers; the next FixedUpdate calls Launch,
 * which starts the flight. In flight a short ray from the tip and the trigger callback both lead
 * to ImpactTest, which damages creatures and players through DamageRay, while a solid collision
 * leads to Stick. isShooting and isHitSomething gate these paths, and LateUpdate records the pose
 * that Stick needs. ResetFlight undoes all of this, so that a pooled arrow can be shot again.
 */
#include "game/weapons/arrows/BowArrow.hpp"

#include <cmath>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/items/BowArrowPickable.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/utils/components/PoolTimeDespawned.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/effects/ParticleManager.hpp"

using Torvane::ItemType;
using DamageType = AbstractDamagable::DamageType;
using Sound = z_SoundConst::Event;

namespace {

// Compared with squared lengths, so it stands for a length of 0.00001. Below that a vector has no
// usable direction for LookRotation, and the arrow keeps its rotation.
constexpr float kMinSqrSpeed = 1e-10f;

bool IsFinite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsMetalPiece(Torvane::Building::Enums::BuildItemId id) {
    using Torvane::Building::Enums::BuildItemId;
    switch (id) {
        case BuildItemId::Fireplace:
        case BuildItemId::Kamin:
        case BuildItemId::Gramophone:
        case BuildItemId::Refrigerator:
        case BuildItemId::Bell:
        case BuildItemId::Lift:
        case BuildItemId::LiftExpand:
        case BuildItemId::Baker:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The names are what netView->RPC sends, so they must match the strings in Shoot and DestroyArrow;
// note that "DestroyArrow" is bound to RPC_DestroyArrow. A shot is accepted from the owner alone,
// a destroy request from any member, because the peer that sees the impact need not own the arrow.
// The table is static and shared by all arrows.
const engine::RpcTableBase& BowArrow::rpcTable() const {
    static const auto table =
        engine::RpcTable<BowArrow>()
            .Add("RPC_Shoot", engine::RpcSender::Owner, &BowArrow::RPC_Shoot)
            .Add("DestroyArrow", engine::RpcSender::AnyMember, &BowArrow::RPC_DestroyArrow);
    return table;
}

// An arrow whose view has no positive id counts as offline even inside a room, so it goes back to
// the pool instead of through the room service. A true result also proves netView is set, which
// lets callers use it without a further test.
bool BowArrow::IsOnline() const {
    return LobbyController::InRoom() && netView && netView->viewId() > 0;
}

AbstractDamagable::DamageType BowArrow::GetDamageType() const {
    switch (itemType) {
        case ItemType::BowArrow_Level1:
            return DamageType::BowArrow;
        case ItemType::BowArrow_Poison:
            return DamageType::BowArrowPoison;
        case ItemType::ThrowingAxe:
            return DamageType::ThrowingAxe;
        case ItemType::CrossbowBolt:
            return DamageType::CrossbowBolt;
        case ItemType::CrossbowBoltPoison:
            return DamageType::CrossbowBoltPoison;
        default:
            return DamageType::None;
    }
}

const engine::Guid& BowArrow::GetShootSound() const {
    switch (itemType) {
        case ItemType::ThrowingAxe:
            return Sound::PVP_Weapons_Throwing_Axe_wp_axe_throw;
        case ItemType::CrossbowBolt:
        case ItemType::CrossbowBoltPoison:
            return Sound::PVP_Weapons_Crossbow_wp_crossbow_shot;
        default:
            return Sound::PVP_Weapons_NEW_wp_bow_shot_3d;
    }
}

// The ground tags are tested before the parent lookup, so terrain and rock give Stone whatever
// they hang under. A struck part of a listed building piece gives Metal, and everything else falls
// back to Wood; None is never returned.
ArrowImpactType BowArrow::GetImpactType(const engine::Collider& collider) {
    const engine::SceneObject& object = collider.gameObject();
    if (object.CompareTag("Ground_Terrain") || object.CompareTag("Ground_Rock"))
        return ArrowImpactType::Stone;
    const auto* piece = collider.GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true);
    if (piece && IsMetalPiece(piece->buildItemId)) return ArrowImpactType::Metal;
    return ArrowImpactType::Wood;
}

// The axe has one impact sound for every surface, so its test comes before the switch on the
// surface.
const engine::Guid& BowArrow::GetImpactSound(ArrowImpactType impact) const {
    if (itemType == ItemType::ThrowingAxe) return Sound::PVP_Weapons_Throwing_Axe_wp_axe_impact;
    switch (impact) {
        case ArrowImpactType::Stone:
            return Sound::Weapons_Impact_arrow_impact_stone;
        case ArrowImpactType::Metal:
            return Sound::PVP_Weapons_Impacts_wp_impact_metal;
        default:
            return Sound::Weapons_Impact_arrow_impact_wood;
    }
}

void BowArrow::Awake() {
    if (!netView)
        if (auto* view = GetComponent<engine::NetworkView>()) netView = *view;
    if (!rig)
        if (auto* body = GetComponent<engine::Rigidbody>()) rig = *body;
    if (!pickableComponent)
        if (auto* pickable = GetComponentInChildren<BowArrowPickable>(true)) pickableComponent = *pickable;
    // Colliders that are triggers from the start are left out. Stick turns the listed ones into
    // triggers and ResetFlight turns them back, so a listed trigger would come out of a reset as a
    // solid collider.
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        if (!collider->isTrigger()) colliders.emplace_back(*collider);
}

void BowArrow::OnEnable() {
    if (!IsOnline()) return;
    // Online projectiles never time out.
    if (auto* despawn = GetComponent<PoolTimeDespawned>()) despawn->SetEnabled(false);
    OnSpawned();
}

// Holds the arrow still as a kinematic body until Launch frees it. It is reached from OnEnable for
// online arrows and as the Poolable callback.
void BowArrow::OnSpawned() {
    canPickup = false;
    if (rig) rig->SetIsKinematic(true);
    InitPickableData();
}

void BowArrow::OnDisable() {
    ResetFlight();
}

void BowArrow::OnDespawned() {
    ResetFlight();
}

// Runs from both OnDisable and OnDespawned, so it must stay harmless when repeated. It reverses
// what Stick changed: frozen constraints, gravity off and trigger colliders. It also drops a
// launch that is still pending and the references to the shooter, so the next flight inherits none
// of them.
void BowArrow::ResetFlight() {
    isHitSomething = isShooting = canPickup = needCalibratingPos = launchPending_ = false;
    pos = engine::Vector3(0.0f);
    rot = engine::kIdentityRotation;
    if (rig) {
        rig->SetVelocity(engine::Vector3(0.0f));
        rig->SetAngularVelocity(engine::Vector3(0.0f));
        rig->SetConstraints(engine::RigidbodyConstraints::None);
        rig->SetUseGravity(true);
    }
    playerOwner.Reset();
    whosShoot.Reset();
    for (auto& collider : colliders)
        if (collider) collider->SetIsTrigger(false);
    SetVisibleTrail(false);
}

void BowArrow::InitPickableData() {
    if (!pickableComponent || !pickableComponent->slotModel) return;
    const auto* items = Torvane::Database::DatabaseItem::Instance();
    // Without the item database the stack limit falls back to 1.
    const int32_t maxStack = items ? items->GetMaxStack(itemType) : 1;
    pickableComponent->slotModel->Init(
        {Torvane::UI::Slots::SlotModel_t{static_cast<int32_t>(itemType), 0, maxStack, 1, std::string()}});
}

void BowArrow::SetVisibleTrail(bool visible) {
    if (Trail) Trail->SetActive(visible);
}

// Releases the local copy first, then sends the same force to the others. The shooter travels as
// its damagable id, with 0 for none, since a pointer means nothing on another peer.
void BowArrow::Shoot(const engine::Vector3& force, AbstractDamagable* shooter) {
    Release(force, shooter);
    if (IsOnline() && netView->IsMine())
        netView->RPC("RPC_Shoot", engine::RpcTarget::Others, force, shooter ? shooter->DamagableId() : 0);
}

void BowArrow::RPC_Shoot(engine::Vector3 force, int32_t damagableId) {
    // The force comes from the network. A NaN or infinite component would spread into the body's
    // velocity and the arrow's position, so the whole shot is dropped and the arrow stays
    // kinematic.
    if (!IsFinite(force)) {
        engine::LogError("RPC_Shoot with a force that is not finite ignored");
        return;
    }
    Release(force, AbstractDamagable::Get(damagableId));
}

void BowArrow::Release(const engine::Vector3& force, AbstractDamagable* shooter) {
    // Detaches from whatever held the arrow, then resets the scale so that none of the former
    // parent's scaling remains.
    transform().SetParent(nullptr);
    transform().SetLocalScale(engine::Vector3(1.0f));
    whosShoot = shooter;
    if (engine::SqrMagnitude(force) >= kMinSqrSpeed) transform().SetRotation(engine::LookRotation(force));
    SetVisibleTrail(true);
    // The impulse is only stored here. FixedUpdate consumes it, so a second release before that
    // step replaces the first instead of adding to it.
    pendingForce_ = force;
    launchPending_ = true;
}

void BowArrow::Launch() {
    launchPending_ = false;
    isShooting = true;
    if (rig) {
        // Must come before AddForce, because a kinematic body does not respond to forces.
        rig->SetIsKinematic(false);
        rig->AddForce(pendingForce_, engine::ForceMode::Impulse);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAtPosition(GetShootSound(), gameObject());
}

void BowArrow::FixedUpdate() {
    if (launchPending_) {
        Launch();
        // The impulse shows in the velocity only after the physics step, so turning and ray
        // testing wait for the next call.
        return;
    }
    if (!isShooting || isHitSomething) return;
    // Turns the nose along the current velocity, so the arrow follows its arc and the ray below
    // looks where it is going.
    if (rig && engine::SqrMagnitude(rig->velocity()) >= kMinSqrSpeed)
        transform().SetRotation(engine::LookRotation(rig->velocity()));
    const LayerManager* layers = LayerManager::Instance();
    const engine::Transform& tip = damageRaycaster ? *damageRaycaster : transform();
    engine::RaycastHit hit;
    // Looks lengthDamageRay ahead of the tip, or of the pivot when no tip is set. Without a
    // LayerManager the mask is 0, which selects no layer, so the ray finds nothing.
    if (engine::Physics::Raycast(tip.position(), transform().forward(), hit, lengthDamageRay,
                                 layers ? layers->damagableLayerMask : 0) &&
        hit.collider)
        ImpactTest(*hit.collider);
}

// Applies the pose computed by Stick once, after the physics step may have moved the arrow. During
// flight it records the pose each frame, which gives Stick a position from before the collision
// pushed the arrow aside. After a hit the recording stops, so the stuck pose is kept.
void BowArrow::LateUpdate() {
    if (needCalibratingPos) {
        needCalibratingPos = false;
        transform().SetPositionAndRotation(pos, rot);
    }
    if (isHitSomething) return;
    pos = transform().position();
    rot = transform().rotation();
}

void BowArrow::OnTriggerEnter(engine::Collider& other) {
    if (isShooting && !isHitSomething) ImpactTest(other);
}

// Sorts by tag what the ray or a trigger met. The water branch changes no flight state, so the
// arrow flies on after the splash; an unlisted tag does nothing and leaves the matter to
// OnCollisionEnter.
void BowArrow::ImpactTest(engine::Collider& collider) {
    const engine::SceneObject& object = collider.gameObject();
    if (object.CompareTag("VoidZone")) {
        DestroyArrow();
    } else if (object.CompareTag("Arrow/WaterZone")) {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayAtPosition(Sound::Weapons_Impact_arrow_impact_water, transform().position());
        if (auto* particles = ParticleManager::Instance())
            particles->SpawnSplashWater(transform().position());
    } else if (object.CompareTag("Shark") || object.CompareTag("Caban") || object.CompareTag("Deer")) {
        DamageRay();
    } else if (object.CompareTag("Player")) {
        ::Player* struck = collider.GetComponentInParent<::Player>(true);
        // Needs playerOwner, which LaunchProjectile sets on the creating peer of an online arrow.
        // Copies without it ignore players here, and the shooter's own body is skipped so that an
        // arrow cannot hit the player it leaves.
        if (playerOwner && playerOwner->IsLocal() && struck != playerOwner.get()) DamageRay();
    }
}

void BowArrow::DamageRay() {
    const LayerManager* layers = LayerManager::Instance();
    const engine::Transform& tip = damageRaycaster ? *damageRaycaster : transform();
    engine::RaycastHit hit;
    // Casts again because a trigger callback brings no hit point or normal, and TakeDamage needs
    // both. When the ray misses, the arrow is removed without dealing damage.
    if (!engine::Physics::Raycast(tip.position(), transform().forward(), hit, lengthDamageRay,
                                  layers ? layers->damagableLayerMask : 0) ||
        !hit.collider) {
        DestroyArrow();
        return;
    }
    canPickup = false;
    // A copy another peer created only shows the flight: its creator's copy deals the hit.
    const bool dealsDamage = !IsOnline() || netView->IsMine();
    // A player's body carries its collider, the player's root its damagable.
    if (auto* target = hit.collider->GetComponentInParent<AbstractDamagable>(true); target && dealsDamage)
        target->TakeDamage(GetDamageType(), whosShoot.get(), hit.point, hit.normal);
    DestroyArrow();
}

void BowArrow::OnCollisionEnter(const engine::Collision& collision) {
    if (!isShooting || isHitSomething) return;
    const engine::SceneObject& object = collision.collider().gameObject();
    // Players are left to the ray and trigger path. Touching another arrow or water must not make
    // this one stick.
    if (object.CompareTag("Arrow") || object.CompareTag("Player") || object.CompareTag("Water")) return;
    Stick(collision);
}

void BowArrow::Stick(const engine::Collision& collision) {
    engine::Collider& struck = collision.collider();
    // Starts from the last recorded flight position and steps back by Length from the surface.
    // With the surface at z = 10, flight along +z and Length 0.3, the pivot lands at z = 9.7 and
    // the tip side reaches the surface.
    pos = struck.ClosestPoint(pos) - transform().forward() * Length;
    isHitSomething = canPickup = true;
    if (rig) {
        rig->SetVelocity(engine::Vector3(0.0f));
        rig->SetAngularVelocity(engine::Vector3(0.0f));
        rig->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        rig->SetUseGravity(false);
    }
    // Parenting makes the arrow move with what it struck. The pose is still set in world space by
    // the next LateUpdate.
    transform().SetParent(&struck.transform());
    needCalibratingPos = true;
    // As triggers the colliders no longer block anything, and isHitSomething keeps their trigger
    // events from starting another impact.
    for (auto& collider : colliders)
        if (collider) collider->SetIsTrigger(true);
    SetVisibleTrail(false);
    const ArrowImpactType impact = GetImpactType(struck);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAtPosition(GetImpactSound(impact), struck.transform().position());
    // The particles need a contact point and normal. Without contacts the arrow still sticks and
    // sounds, just without an effect.
    if (collision.contacts().empty()) return;
    const engine::ContactPoint& contact = collision.contacts().front();
    auto* particles = ParticleManager::Instance();
    if (!particles) return;
    if (impact == ArrowImpactType::Stone || impact == ArrowImpactType::Metal)
        particles->SpawnArrowMetalImpact(contact.point, contact.normal);
    else
        particles->SpawnArrowWoodImpact(contact.point, contact.normal);
}

void BowArrow::DestroyArrow() {
    if (!IsOnline()) {
        if (engine::ObjectPool* pool = engine::ObjectPool::Instance())
            pool->Despawn(gameObject());
        else
            engine::Destroy(gameObject());
        return;
    }
    if (netView->IsMine())
        engine::RoomService::Get().Destroy(gameObject());
    else if (const engine::RoomPlayer* owner = netView->owner())
        netView->RPC("DestroyArrow", *owner);
}

void BowArrow::RPC_DestroyArrow() {
    // Ownership is checked again on arrival, so a request that reaches a peer which does not own
    // the arrow does nothing.
    if (IsOnline() && netView->IsMine()) engine::RoomService::Get().Destroy(gameObject());
}
