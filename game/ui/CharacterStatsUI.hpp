#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/saveload/GameConfig.hpp"

// The HUD's stat bars.
class CharacterStatsUI : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> healthBar;
    engine::Ref<engine::SceneObject> foodBar;
    engine::Ref<engine::SceneObject> waterBar;
    engine::Ref<engine::SceneObject> levelBar;

    // Health always; food and water with hunger and thirst; the level bar unless all levels are
    // unlocked.
    void UpdateView(const GameConfig& options);

    // The bars' fills, 0 to 1, as the statistics set them; a smooth move runs while its flag is set.
    float health = 1.0f;
    float food = 1.0f;
    float water = 1.0f;
    float stamina = 1.0f;
    float levelExp = 0.0f;
    float healthPoisoned = 0.0f;  // the poisoned overlay's alpha
    bool isHealthAnimNow = false;
    bool isFoodAnimNow = false;
    bool isWaterAnimNow = false;

    void SetHealth(float value) { health = value; }
    void SetFood(float value) { food = value; }
    void SetWater(float value) { water = value; }
    void SetLevelExp(float value) { levelExp = value; }
    void SetAllStats(float newHealth, float newFood, float newWater, float newStamina, float newLevelExp);
    void SetHealthSmooth(float value, float seconds) {
        health_ = StartMove(health, isHealthAnimNow, value, seconds, health_);
    }
    void SetFoodSmooth(float value, float seconds) {
        food_ = StartMove(food, isFoodAnimNow, value, seconds, food_);
    }
    void SetWaterSmooth(float value, float seconds) {
        water_ = StartMove(water, isWaterAnimNow, value, seconds, water_);
    }
    // The level bar's "Full" animation.
    void TriggerLevelFull();

private:
    engine::RoutineHandle StartMove(float& fill, bool& animating, float target, float seconds,
                                    const engine::RoutineHandle& running);
    engine::Routine Move(float& fill, bool& animating, float target, float seconds);

    engine::RoutineHandle health_;
    engine::RoutineHandle food_;
    engine::RoutineHandle water_;
};
