/*
 * Listens for level changes while enabled and opens the window through a delayed call.
 */
#include "game/ui/popups/ui_ShowWindowWhenPlayerLevelReached.hpp"

#include "engine/tween/DelayedCalls.hpp"
#include "game/player/stats/CharacterStats.hpp"

void ui_ShowWindowWhenPlayerLevelReached::OnEnable() {
    CharacterStats::PlayerLevelChanged().Subscribe(
        this, &ui_ShowWindowWhenPlayerLevelReached::OnPlayerLevelChanged);
}

void ui_ShowWindowWhenPlayerLevelReached::OnDisable() {
    CharacterStats::PlayerLevelChanged().Unsubscribe(
        this, &ui_ShowWindowWhenPlayerLevelReached::OnPlayerLevelChanged);
}

void ui_ShowWindowWhenPlayerLevelReached::OnPlayerLevelChanged(int32_t newLevel) {
    // The match is exact: with `level` 5, a change to 5 schedules the window, while changes to 4
    // or 6 do nothing.
    if (newLevel == level)
        engine::Invoke(
            *this, "ShowWindow", [this] { ShowWindow(); }, kShowDelay);
}

void ui_ShowWindowWhenPlayerLevelReached::ShowWindow() {
    OpenIfPresent(window);
}
