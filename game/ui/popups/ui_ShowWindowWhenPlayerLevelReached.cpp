#include "game/ui/popups/ui_ShowWindowWhenPlayerLevelReached.hpp"

#include "engine/tween/DelayedCalls.hpp"

void ui_ShowWindowWhenPlayerLevelReached::OnPlayerLevelChanged(int32_t newLevel) {
    if (newLevel == level)
        engine::Invoke(
            *this, "ShowWindow", [this] { ShowWindow(); }, kShowDelay);
}

void ui_ShowWindowWhenPlayerLevelReached::ShowWindow() {
    OpenIfPresent(window);
}
