#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/ui/hud/LevelProgressBar.hpp"

// The character's stat bars beside the playing HUD. The player's statistics push their values in
// every frame; a tweened fill runs while its flag is set, and the statistics leave that value alone.
class CharacterStatsUI : public engine::Behaviour {
public:
    struct CharacterStatsUIData {
        float health = 1.0f;
        float food = 1.0f;
        float water = 1.0f;
        float stamina = 1.0f;
        float levelExp = 0.0f;
    };

    engine::Ref<engine::SceneObject> health;
    engine::Ref<engine::ui::Image> healthBar;
    engine::Ref<engine::ui::Image> healthBarPoisoned;
    // The poisoned bar's visibility, faded by the statistics while poisoned.
    engine::Ref<engine::ui::CanvasGroup> healthPoisoned;
    engine::Ref<engine::SceneObject> food;
    engine::Ref<engine::ui::Image> foodBar;
    engine::Ref<engine::SceneObject> water;
    engine::Ref<engine::ui::Image> waterBar;
    engine::Ref<engine::SceneObject> stamina;
    engine::Ref<engine::ui::Image> staminaBar;
    engine::Ref<Torvane::UI::LevelProgressBar> LevelProgressBar;

    bool isWaterAnimNow = false;
    bool isFoodAnimNow = false;
    bool isHealthAnimNow = false;

    // Health always; food and water with hunger and thirst; the level bar unless all levels are
    // unlocked.
    void UpdateView(const GameConfig& gameConfig);

    void SetHealth(float value);
    void SetFood(float value) { Fill(foodBar, value); }
    void SetWater(float value) { Fill(waterBar, value); }
    void SetStamina(float value) { Fill(staminaBar, value); }
    void SetLevelExp(float exp);
    // Health, food, water, stamina and level experience, in that order.
    void SetAllStats(const CharacterStatsUIData& newStats);
    // The level bar's "Full" animation.
    void TriggerLevelFull();

    // Tweened fills over `duration` seconds; a new one replaces the running one of its bar.
    void SetHealthSmooth(float value, float duration);
    void SetFoodSmooth(float value, float duration);
    void SetWaterSmooth(float value, float duration);

    // The poisoned bar's alpha; 0 without its group.
    float PoisonedAlpha() const { return healthPoisoned ? healthPoisoned->alpha() : 0.0f; }
    void SetPoisonedAlpha(float alpha) {
        if (healthPoisoned) healthPoisoned->SetAlpha(alpha);
    }

    // The fill shown by a bar; 0 without one.
    static float FillOf(const engine::Ref<engine::ui::Image>& bar) { return bar ? bar->fillAmount() : 0.0f; }

protected:
    void OnDestroy() override;

private:
    static void Fill(const engine::Ref<engine::ui::Image>& bar, float value) {
        if (bar) bar->SetFillAmount(value);
    }
    void SmoothFill(const char* id, const engine::Ref<engine::ui::Image>& bar, float value, float duration,
                    bool CharacterStatsUI::*flag);
};
