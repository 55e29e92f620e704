/*
 * Shows the player's stats as bars, set either at once or through a timed tween. Each smooth
 * setter kills the running tween of its stat, raises that stat's "anim now" flag and starts a new
 * sequence, which lowers the flag on completion. Health has a method of its own because it moves
 * two bars together, while food and water share SmoothFill.
 */
#include "game/ui/CharacterStatsUI.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/TweenManager.hpp"

namespace {

// One id per stat, so restarting one animation leaves the other two running.
constexpr const char* kHealthTween = "SetHealthSmooth";
constexpr const char* kFoodTween = "SetFoodSmooth";
constexpr const char* kWaterTween = "SetWaterSmooth";

void SetShown(const engine::Ref<engine::SceneObject>& group, bool shown) {
    if (group) group->SetActive(shown);
}

}  // namespace

void CharacterStatsUI::UpdateView(const GameConfig& gameConfig) {
    SetShown(health, true);
    // Hunger and thirst hang on a single setting, so both groups appear or vanish together.
    SetShown(food, gameConfig.HungryThirst);
    SetShown(water, gameConfig.HungryThirst);
    if (LevelProgressBar) LevelProgressBar->gameObject().SetActive(!gameConfig.UnlockAllLevels);
}

void CharacterStatsUI::SetHealth(float value) {
    Fill(healthBar, value);
    // The poisoned bar gets the same value, so the two agree whichever is on view.
    Fill(healthBarPoisoned, value);
}

void CharacterStatsUI::SetLevelExp(float exp) {
    if (LevelProgressBar && LevelProgressBar->levelSlider) LevelProgressBar->levelSlider->SetValue(exp);
}

void CharacterStatsUI::SetAllStats(const CharacterStatsUIData& newStats) {
    SetHealth(newStats.health);
    SetFood(newStats.food);
    SetWater(newStats.water);
    SetStamina(newStats.stamina);
    SetLevelExp(newStats.levelExp);
}

void CharacterStatsUI::TriggerLevelFull() {
    if (LevelProgressBar && LevelProgressBar->animator) LevelProgressBar->animator->SetTrigger("Full");
}

void CharacterStatsUI::SetHealthSmooth(float value, float duration) {
    // Without this, a new value would compete with the old tween for the same bar.
    engine::Tweens::Kill(kHealthTween);
    isHealthAnimNow = true;
    engine::Sequence sequence;
    sequence.SetId(kHealthTween);
    if (healthBar) sequence.Append(engine::DOFillAmount(*healthBar, value, duration));
    // Inserted at time 0 to run alongside the first bar; appended, it would start only after that
    // bar had finished.
    if (healthBarPoisoned) sequence.Insert(0.0f, engine::DOFillAmount(*healthBarPoisoned, value, duration));
    // With no bar to move, a plain wait keeps the sequence as long as asked, so the flag still
    // stays up for duration.
    if (!healthBar && !healthBarPoisoned) sequence.AppendInterval(duration);
    sequence.OnComplete([self = engine::Ref<CharacterStatsUI>(*this)] {
        if (self) self->isHealthAnimNow = false;
    });
}

void CharacterStatsUI::SetFoodSmooth(float value, float duration) {
    SmoothFill(kFoodTween, foodBar, value, duration, &CharacterStatsUI::isFoodAnimNow);
}

void CharacterStatsUI::SetWaterSmooth(float value, float duration) {
    SmoothFill(kWaterTween, waterBar, value, duration, &CharacterStatsUI::isWaterAnimNow);
}

// The flag comes as a pointer to member, so one body serves both stats and each call touches only
// its own flag.
void CharacterStatsUI::SmoothFill(const char* id, const engine::Ref<engine::ui::Image>& bar, float value,
                                  float duration, bool CharacterStatsUI::*flag) {
    engine::Tweens::Kill(id);
    this->*flag = true;
    engine::Sequence sequence;
    sequence.SetId(id);
    if (bar) {
        sequence.Append(engine::DOFillAmount(*bar, value, duration));
    } else {
        sequence.AppendInterval(duration);
    }
    // Holds a checked reference, because the completion comes later and the panel may be gone by
    // then.
    sequence.OnComplete([self = engine::Ref<CharacterStatsUI>(*this), flag] {
        if (self) self.get()->*flag = false;
    });
}

void CharacterStatsUI::OnDestroy() {
    // Stops the tweens, so none goes on writing to the bars of a destroyed panel.
    for (const char* id : {kHealthTween, kFoodTween, kWaterTween}) engine::Tweens::Kill(id);
}
