#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/WindowPopup.hpp"

// Opens a window one second after the local player reaches a level.
class ui_ShowWindowWhenPlayerLevelReached : public engine::Behaviour {
public:
    static constexpr float kShowDelay = 1.0f;

    engine::Ref<WindowPopup> window;
    int32_t level = 0;

    // The player's level changed: at the configured level the window opens after the delay.
    void OnPlayerLevelChanged(int32_t newLevel);
    void ShowWindow();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
