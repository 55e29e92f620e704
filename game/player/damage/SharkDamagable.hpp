#pragma once

#include "game/player/damage/AbstractDamagable.hpp"

class Shark;

// A shark's damage: integer hit points, never below 0; the shark decides flight and death.
class SharkDamagable : public AbstractDamagable {
public:
    engine::Ref<::Shark> Shark;

    void TakeDamage(DamageType damageType, AbstractDamagable* initiator, const engine::Vector3& hitPoint,
                    const engine::Vector3& normal) override;
    void TakeFlatDamage(float damage, DamageType damageType) override;
    bool IsDead() const override;

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
};
