#pragma once

#include <vector>

#include "engine/audio/Guid.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/pool/Poolable.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

namespace engine {
class Collider;
class NetworkView;
class Rigidbody;
struct Collision;
}  // namespace engine
class BowArrowPickable;
class Player;

enum class ArrowImpactType { None = 0, Wood = 1, Stone = 2, Metal = 3 };

// The one projectile of bows, crossbows, thrown axes and the arrow trap: it flies, damages what
// it strikes, or sticks where it lands and can be picked up again as one item.
class BowArrow : public engine::Behaviour, public engine::RpcReceiver, public engine::Poolable {
public:
    Torvane::ItemType itemType = Torvane::ItemType::BowArrow_Level1;
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<engine::Transform> damageRaycaster;  // the tip
    float lengthDamageRay = 0.5f;
    engine::Ref<::Player> playerOwner;  // set by the launcher on the peer that created it
    bool isHitSomething = false;
    bool isShooting = false;
    bool canPickup = true;
    engine::Vector3 pos{0.0f};
    engine::Quaternion rot = engine::kIdentityRotation;
    bool needCalibratingPos = false;
    engine::Ref<AbstractDamagable> whosShoot;
    engine::Ref<engine::NetworkView> netView;
    engine::Ref<BowArrowPickable> pickableComponent;
    std::vector<engine::Ref<engine::Collider>> colliders;  // its own solid colliders
    float Length = 0.3f;  // from a stuck projectile's contact point back to its pivot
    engine::Ref<engine::SceneObject> Trail;

    bool IsOnline() const;
    // Releases it along `force` (an impulse) one physics step later; the owner tells the others.
    void Shoot(const engine::Vector3& force, AbstractDamagable* shooter);
    void RPC_Shoot(engine::Vector3 force, int32_t damagableId);
    // Offline the arrow goes back to the pool; in a room its view's owner destroys it over the
    // network and any other peer asks the owner to.
    void DestroyArrow();
    void RPC_DestroyArrow();
    void SetVisibleTrail(bool visible);
    static ArrowImpactType GetImpactType(const engine::Collider& collider);
    const engine::Guid& GetImpactSound(ArrowImpactType impact) const;
    AbstractDamagable::DamageType GetDamageType() const;
    const engine::Guid& GetShootSound() const;
    void InitPickableData();

    void OnSpawned() override;
    void OnDespawned() override;
    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Release(const engine::Vector3& force, AbstractDamagable* shooter);
    void Launch();
    void ImpactTest(engine::Collider& collider);
    void DamageRay();
    void Stick(const engine::Collision& collision);
    void ResetFlight();

    bool launchPending_ = false;
    engine::Vector3 pendingForce_{0.0f};
};
