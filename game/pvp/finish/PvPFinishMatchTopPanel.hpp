/*
 * Declares a popup that is set up anew by each Init call, which also owns the running countdown.
 */
#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/pvp/match/PvPMode.hpp"
#include "game/ui/WindowPopup.hpp"

// The mode's medal, the player's result and the seconds until the way back, counted down to 0.
class PvPFinishMatchTopPanel : public WindowPopup {
public:
    // Init skips any of these references that is unset, so a layout may leave some out.
    engine::Ref<engine::SceneObject> DMModeMedal;
    engine::Ref<engine::SceneObject> TDMModeMedal;
    engine::Ref<engine::SceneObject> CTFModeMedal;
    engine::Ref<engine::SceneObject> FreeModeMedal;
    engine::Ref<engine::ui::Text> ModeText;
    engine::Ref<engine::ui::Text> StatusText;
    engine::Ref<engine::ui::Text> TimerText;

    void Init(PvPFinishMatchStatus status, int32_t seconds, PvPMode mode);

private:
    engine::Routine Countdown(int32_t seconds);

    // Kept so that the next Init can stop the countdown still running.
    engine::RoutineHandle countdown_;
};
