/*
 * Runs two routines over the overlay: one follows the health, the other fades out. They share
 * `active` and the canvas groups' alpha. Hurtness cancels a fade, while Safeness ends the
 * following.
 */
#include "game/ui/DamageIndicator.hpp"

#include <algorithm>

#include "engine/tasks/Waits.hpp"
#include "game/player/Player.hpp"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

float LocalHealth() {
    const Player* player = Player::Instance();
    return player && player->Stats ? player->Stats->currentHealth : 1.0f;
}

}  // namespace

void DamageIndicator::Hurtness(bool isPoisoned) {
    if (fading_.IsRunning()) StopRoutine(fading_);
    // Set before SetActiveAll, which picks blood or poison by it.
    poisoned = isPoisoned;
    SetActiveAll(true);
    if (!following_.IsRunning()) following_ = StartRoutine(Begin());
}

void DamageIndicator::Safeness() {
    if (!fading_.IsRunning()) fading_ = StartRoutine(End());
}

void DamageIndicator::SetActiveAll(bool value) {
    active = value;
    Show(parent, value);
    Show(bloodObj, value && !poisoned);
    Show(poisonObj, value && poisoned);
    if (!value) StopAllRoutines();
}

void DamageIndicator::SetPoisonTick() {
    if (Animator) Animator->SetTrigger("poison");
}

void DamageIndicator::SetAlpha(float alpha) {
    if (engine::ui::CanvasGroup* hood = DamageHood()) hood->SetAlpha(alpha);
    if (engine::ui::CanvasGroup* vignette = Vignette()) vignette->SetAlpha(alpha);
}

engine::Routine DamageIndicator::Begin() {
    while (active) {
        // Health 0.3 gives 1 - (0.3 - 0.1) = 0.8; full health gives 0.1.
        SetAlpha(1.0f - (LocalHealth() - kFadeInTick));
        co_await engine::WaitForSeconds(kFadeInTick);
    }
}

engine::Routine DamageIndicator::End() {
    // Ends Begin's loop at its next check.
    active = false;
    while (DamageHood() && DamageHood()->alpha() > 0.0f) {
        co_await engine::WaitForSeconds(kFadeOutTick);
        // Clamping lets the loop reach exactly zero. From alpha 1 it takes about 40 steps of
        // 0.025, roughly a second.
        const float next = std::max(0.0f, DamageHood()->alpha() - kFadeOutTick);
        SetAlpha(next);
    }
    Show(bloodObj, false);
    Show(poisonObj, false);
    SetAlpha(kRestingAlpha);
}
