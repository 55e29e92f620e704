#pragma once

#include "engine/core/Object.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/WindowPopup.hpp"

// The idle warning: the seconds left before the match sends an idle player away.
class PvPAFKWarningPopup : public WindowPopup {
public:
    engine::Ref<engine::ui::Text> WarningText;

    // Opens the popup and counts `time` seconds down, one a second, then closes it.
    void Init(float time);

protected:
    void OnClose() override;

private:
    engine::Routine Countdown(float time);
};
