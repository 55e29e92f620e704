#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/RpcTable.hpp"

namespace engine {
class NetworkView;
}

// Everything that can be hurt. Damage is applied by the peer that owns the object's view (every
// peer offline or without a view); another peer forwards a hit to that owner alone. Every peer
// knows a damagable by its `DamagableId`.
class AbstractDamagable : public engine::Behaviour, public engine::RpcReceiver {
public:
#define DAMAGE_TYPES(X)         \
    X(None, 0)                  \
    X(Spear, 1)                 \
    X(MetalSpear, 2)            \
    X(Shark, 3)                 \
    X(BowArrow, 4)              \
    X(BowArrowPoison, 5)        \
    X(Thorns, 6)                \
    X(Extinguisher, 7)          \
    X(BucketWater, 8)           \
    X(CupWater, 9)              \
    X(BottleWater, 10)          \
    X(CupFat, 11)               \
    X(CabanAttack, 12)          \
    X(CabanSecondaryAttack, 13) \
    X(Lightning, 14)            \
    X(PoisonTick, 15)           \
    X(FireDovo, 16)             \
    X(Thirst, 17)               \
    X(Hungry, 18)               \
    X(Katana, 19)               \
    X(Whip, 20)                 \
    X(Mace, 21)                 \
    X(Knukle, 22)               \
    X(ThrowingAxe, 23)          \
    X(CrossbowBolt, 24)         \
    X(CrossbowBoltPoison, 25)   \
    X(Trap, 26)                 \
    X(PickAxe, 27)
    DRIFTWOOD_NESTED_ENUM(DamageType, int32_t, DAMAGE_TYPES)
#undef DAMAGE_TYPES

    int32_t overrideDamagableId = 0;  // the id without a network view

    // The view's id, else `overrideDamagableId`.
    int32_t DamagableId() const;
    void SetOverrideDamagableId(int32_t id) {
        overrideDamagableId = id;
    }
    // The first enabled damagable with the id, in order of enabling; null (logged) when none.
    static AbstractDamagable* Get(int32_t damagableId);

    virtual void TakeDamage(DamageType damageType, AbstractDamagable* initiator,
                            const engine::Vector3& hitPoint, const engine::Vector3& normal) = 0;
    virtual void TakeFlatDamage(float damage, DamageType damageType) = 0;
    virtual bool IsDead() const = 0;

    // The two forwarded hits; both are sent by any member and handled only where the view is owned.
    void RPC_TakeDamage(DamageType damageType, int32_t DamagableId, engine::Vector3 hitPoint,
                        engine::Vector3 normal);
    void RPC_TakeFlatDamage(float damage, DamageType damageType);

    engine::NetworkView* networkView() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // After a forwarded hit was applied here; `dealer` is null when not found.
    virtual void AfterForwardedHit(DamageType /*damageType*/, AbstractDamagable* /*dealer*/,
                                   int32_t /*dealerId*/) {}

    // Offline, without a view, or owning it.
    bool AppliesHere() const;
    // Another peer owns the view, in a room.
    bool OwnedElsewhere() const {
        return !AppliesHere();
    }
    // To the owner of the view alone.
    void ForwardTakeDamage(DamageType damageType, const AbstractDamagable& dealer,
                           const engine::Vector3& hitPoint, const engine::Vector3& normal);
    void ForwardTakeFlatDamage(float damage, DamageType damageType);

    // A table with the two forwarded hits, for a subclass to add its own to.
    template <class C>
    static engine::RpcTable<C> DamagableRpcTable() {
        using TakeDamageHandler = void (C::*)(DamageType, int32_t, engine::Vector3, engine::Vector3);
        using TakeFlatDamageHandler = void (C::*)(float, DamageType);
        engine::RpcTable<C> table;
        table.Add("RPC_TakeDamage", engine::RpcSender::AnyMember,
                  static_cast<TakeDamageHandler>(&AbstractDamagable::RPC_TakeDamage));
        table.Add("RPC_TakeFlatDamage", engine::RpcSender::AnyMember,
                  static_cast<TakeFlatDamageHandler>(&AbstractDamagable::RPC_TakeFlatDamage));
        return table;
    }

private:
    engine::Ref<engine::NetworkView> view_;
};
