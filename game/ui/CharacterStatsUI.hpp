#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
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
};
