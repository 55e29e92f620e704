#include "game/ui/CharacterStatsUI.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& bar, bool shown) {
    if (bar) bar->SetActive(shown);
}

}  // namespace

void CharacterStatsUI::UpdateView(const GameConfig& options) {
    SetShown(healthBar, true);
    SetShown(foodBar, options.HungryThirst);
    SetShown(waterBar, options.HungryThirst);
    SetShown(levelBar, !options.UnlockAllLevels);
}

void CharacterStatsUI::SetAllStats(float newHealth, float newFood, float newWater, float newStamina,
                                   float newLevelExp) {
    health = newHealth;
    food = newFood;
    water = newWater;
    stamina = newStamina;
    levelExp = newLevelExp;
}

void CharacterStatsUI::TriggerLevelFull() {
    if (!levelBar) return;
    if (auto* animator = levelBar->GetComponent<engine::Animator>()) animator->SetTrigger("Full");
}

engine::RoutineHandle CharacterStatsUI::StartMove(float& fill, bool& animating, float target, float seconds,
                                                  const engine::RoutineHandle& running) {
    StopRoutine(running);
    animating = true;
    return StartRoutine(Move(fill, animating, target, seconds));
}

engine::Routine CharacterStatsUI::Move(float& fill, bool& animating, float target, float seconds) {
    const float from = fill;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        engine::Wait frame = engine::WaitForNextFrame();
        co_await frame;
        elapsed += engine::App::Current().time().deltaTime();
        fill = from + (target - from) * std::min(elapsed / seconds, 1.0f);
    }
    fill = target;
    animating = false;
}
