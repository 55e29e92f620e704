#pragma once

#include "game/player/damage/AbstractDamagable.hpp"

class AICharacter;

// An island animal's damage: integer hit points, not clamped.
class AnimalDamagable : public AbstractDamagable {
public:
    engine::Ref<::AICharacter> AiCharacter;

    void TakeDamage(DamageType damageType, AbstractDamagable* initiator, const engine::Vector3& hitPoint,
                    const engine::Vector3& normal) override;
    // No dead test and no report to the animal.
    void TakeFlatDamage(float damage, DamageType damageType) override;
    bool IsDead() const override;

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
};
