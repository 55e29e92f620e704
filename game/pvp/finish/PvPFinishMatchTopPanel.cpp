/*
 * Fills the panel that closes a match and keeps its timer running. Init shows the medal whose mode
 * equals the match's and hides the other three, writes both texts, starts Countdown and opens the
 * window.
 */
#include "game/pvp/finish/PvPFinishMatchTopPanel.hpp"

#include <string>
#include <utility>

#include "engine/tasks/Waits.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "game/pvp/PvPGameMode.hpp"

void PvPFinishMatchTopPanel::Init(PvPFinishMatchStatus status, int32_t seconds, PvPMode mode) {
    for (const auto& [medal, of] :
         {std::pair{DMModeMedal, PvPMode::DM}, std::pair{TDMModeMedal, PvPMode::TDM},
          std::pair{CTFModeMedal, PvPMode::CTF}, std::pair{FreeModeMedal, PvPMode::FreeMode}})
        if (medal) medal->SetActive(mode == of);
    if (ModeText) ModeText->SetText(PvPGameMode::GetModeText(mode));
    if (StatusText) StatusText->SetText(PvPGameMode::GetFinishMatchStatusText(status));
    // A repeated Init would otherwise leave two countdowns writing to the same text.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown(seconds));
    OpenWindow();
}

engine::Routine PvPFinishMatchTopPanel::Countdown(int32_t seconds) {
    const std::string format = engine::Localization::Current().GetText("PvP/Battle/ExitAfterSeconds");
    // Zero is shown too: 3 seconds give 3, 2, 1, 0, each for one second.
    for (int32_t left = seconds; left >= 0; --left) {
        if (TimerText) TimerText->SetText(engine::FormatText(format, std::to_string(left)));
        co_await engine::WaitForSeconds(1.0f);
    }
}
