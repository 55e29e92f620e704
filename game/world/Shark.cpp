#include "game/world/Shark.hpp"

#include "engine/core/App.hpp"

void Shark::OnTakenDamage() {
    if (dead) return;
    lastDamageTime = engine::App::Current().time().time();
    if (attackingDovo && currentHP < maxHP / 4) {
        attackingDovo = false;
        fleeing = true;
    }
    if (currentHP < 1) dead = true;
}
