/*
 * Counts clicks, then asks for a code and switches cheat mode on if it is correct.
 */
#include "game/guided/cheats/z_CheatModeActivator.hpp"

#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/core/settings/SettingsOptionSwitcher.hpp"
#include "game/guided/cheats/UnlockGodmodeWindow.hpp"
#include "game/guided/z_CheatMode.hpp"

using Torvane::UI::Utils::z_CheatMode;

void z_CheatModeActivator::OnSettingsOpened() {
    countClicks = 0;
    if (godmodeSwitch) godmodeSwitch->SetOption(z_CheatMode::IsActive(), false);
}

void z_CheatModeActivator::OnPointerClick(engine::ui::PointerEventData&) {
    // With needClicks at 10, ten clicks raise the counter to 10 and the eleventh opens the panel.
    // The counter then stays there, so later clicks open it too until a reset.
    if (countClicks < needClicks) {
        ++countClicks;
        return;
    }
    if (!codePanel) return;
    // The window keeps this callback, so the reference is tested again when the code arrives.
    const engine::Ref<z_CheatModeActivator> self(*this);
    codePanel->OpenWindow([self](const std::string& code) {
        if (self) self->OnCodeEntered(code);
    });
}

void z_CheatModeActivator::OnCodeEntered(const std::string& code) {
    const z_CheatMode* cheats = z_CheatMode::Instance();
    if (!cheats || !cheats->IsCorrectCode(code)) return;
    z_CheatMode::SetActive(true);
    if (godmodeSetting) godmodeSetting->SetActive(true);
    if (godmodeSwitch) godmodeSwitch->SetOption(true, false);
}
