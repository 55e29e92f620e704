#pragma once

#include "game/player/damage/AbstractDamagable.hpp"

class AdditionalRPCs;
class MineralPickable;

// A minable rock's damage: worth 25 for a pick axe and nothing else. A rock without a network
// view exists on every peer; there the room's master applies, and the peer whose player struck
// the last blow takes the loot.
class MineralDamagable : public AbstractDamagable {
public:
    static constexpr int32_t kPickAxeHit = 25;

    engine::Ref<MineralPickable> pickable;

    void TakeDamage(DamageType damageType, AbstractDamagable* initiator, const engine::Vector3& hitPoint,
                    const engine::Vector3& normal) override;
    void TakeFlatDamage(float damage, DamageType damageType) override;
    bool IsDead() const override;

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;

private:
    // A guest's channel to the master for a rock without a view; null otherwise.
    AdditionalRPCs* ChannelToMaster() const;
};
