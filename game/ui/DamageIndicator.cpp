#include "game/ui/DamageIndicator.hpp"

#include "engine/anim/Animator.hpp"

void DamageIndicator::SetPoisonTick() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("poison");
}
