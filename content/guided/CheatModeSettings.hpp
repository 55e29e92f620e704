#pragma once

#include "engine/core/Object.hpp"

class SettingsOptionSwitcher;
class SettingsWindow;
class UnlockGodmodeWindow;
class z_CheatModeActivator;
namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}
}  // namespace engine
namespace Torvane::UI::Utils {
class z_CheatMode;
}

namespace content {

// The settings window's hidden element in its top right corner, over the god-mode row and switch.
engine::Ref<z_CheatModeActivator> AddCheatModeActivator(SettingsWindow& window,
                                                        engine::SceneObject& godmodeRow,
                                                        engine::Ref<SettingsOptionSwitcher> godmodeSwitch);
// The access-code panel: an entry and an ok button.
engine::Ref<UnlockGodmodeWindow> AddUnlockGodmodeWindow(engine::ui::RectTransform& canvas);
// The access code's salt and digest from "data/guided/cheat-code.json"; a missing or unreadable
// file leaves no code accepted.
void ConfigureCheatCode(Torvane::UI::Utils::z_CheatMode& cheats);

}  // namespace content
