#pragma once

#include <optional>

#include "engine/net/Room.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

class Player;

// A player's damage: typed hits by the damage table, flat amounts (poison ticks, fire, traps),
// friendly fire and PvP enemies, blocking, kill credit and the kill messages.
class PlayerDamagable : public AbstractDamagable {
public:
    engine::Ref<Player> player;
    engine::Ref<PlayerDamagable> lastPoisonInitiator;  // credited with kills by poison; never reset

    void TakeDamage(DamageType damageType, AbstractDamagable* initiator, const engine::Vector3& hitPoint,
                    const engine::Vector3& normal) override;
    // Blocking and disabled damage do not protect.
    void TakeFlatDamage(float damage, DamageType damageType) override;
    bool IsDead() const override;

    // A PvP match runs and the two players' owners are enemies in it.
    bool IsEnemy(const PlayerDamagable& other) const;
    // At death every buff ends.
    void CheckIsDeadAction();
    // Kill credit and messages, once, at the hit that kills.
    void CheckIsKilled(PlayerDamagable* killer, DamageType damageType);

    void RPC_PlayImpactSound(bool isBlockDamage, int32_t activeItem, int32_t DamagableId,
                             DamageType damageType);
    void RPC_SendKillerVictimInfo(std::optional<engine::RoomPlayer> killer, engine::RoomPlayer victim,
                                  DamageType damageType);
    void RPC_PlayerSharkKilled();

    const engine::RpcTableBase& rpcTable() const override;

protected:
    void Awake() override;
    // In a PvP room, a hit by a player plays the impact sound here and, from the owner, on the others.
    void AfterForwardedHit(DamageType damageType, AbstractDamagable* dealer, int32_t dealerId) override;

private:
    void ApplyHit(DamageType damageType, PlayerDamagable* attacker);
    void PlayHurtSound(bool positioned);
    const engine::RoomPlayer* OwnerOf(const PlayerDamagable& damagable) const;
};
