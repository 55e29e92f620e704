/*
 * Shows a countdown in a popup: a routine rewrites the text once a second and closes the window at
 * zero, and closing stops the routine.
 */
#include "game/pvp/overlays/PvPAFKWarningPopup.hpp"

#include <cmath>
#include <string>

#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"

void PvPAFKWarningPopup::Init(float time) {
    // A repeated call drops the earlier countdown, so two never write the text in turn.
    StopAllRoutines();
    StartRoutine(Countdown(time));
    OpenWindow();
}

engine::Routine PvPAFKWarningPopup::Countdown(float time) {
    while (time > 0.0f) {
        // The second comes off before the text is set: 5 shows 4, 3, 2, 1, 0 and closes after five
        // seconds.
        time -= 1.0f;
        if (WarningText)
            WarningText->SetText(
                engine::FormatText(engine::Localization::Current().GetText("PvP/UI/AFKWarningDesc"),
                                   std::to_string(static_cast<int>(std::round(time)))));
        co_await engine::WaitForSeconds(1.0f);
    }
    CloseWindow();
}

void PvPAFKWarningPopup::OnClose() {
    WindowPopup::OnClose();
    StopAllRoutines();
}
