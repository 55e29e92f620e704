#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/player/damage/AbstractDamagable.hpp"

// An island animal, as far as damage reaches it; its behaviour comes with the islands.
class AICharacter : public engine::Behaviour {
public:
    int32_t hp = 100;
    engine::Ref<AbstractDamagable> attacker;  // who hit it last
    bool recentlyDamaged = false;

    // Remembers a dealer that exists and raises the recently-damaged flag.
    void OnTakeDamage(AbstractDamagable* dealer) {
        if (!dealer) return;
        attacker = engine::Ref<AbstractDamagable>(dealer);
        recentlyDamaged = true;
    }
};
