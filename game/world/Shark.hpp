#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/saveload/GameConfig.hpp"

namespace Torvane::Building {
class SharkAttackPoint;
}

// A shark, as far as starting play sets it up.
class Shark : public engine::Behaviour {
public:
    SharkBehavior behavior = SharkBehavior::Normal;

    void LoadGameConfig(SharkBehavior newBehavior) { behavior = newBehavior; }
    // Enabled unless the world has no sharks.
    void Init(bool /*resetPosition*/) { SetEnabled(behavior != SharkBehavior::None); }

    // Hit points; below 1 the shark dies.
    int32_t currentHP = 100;
    int32_t maxHP = 100;
    bool dead = false;
    bool fleeing = false;                                               // gave up attacking the raft
    bool attackingDovo = false;                                         // attacking the raft
    engine::Ref<Torvane::Building::SharkAttackPoint> SharkAttackPoint;  // the bite point attacked, if any
    float lastDamageTime = 0.0f;
    float playerAttackCooldown = 0.0f;
    static constexpr float kPlayerAttackCooldown = 10.0f;

    // After a hit: flight below a quarter of the hit points while attacking the raft, death below 1.
    void OnTakenDamage();
    // A player died of a shark: the player-attack cooldown starts again.
    void OnPlayerDied() { playerAttackCooldown = kPlayerAttackCooldown; }
};
