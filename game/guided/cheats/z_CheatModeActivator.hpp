#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventHandlers.hpp"

class SettingsOptionSwitcher;
class UnlockGodmodeWindow;
namespace engine {
class SceneObject;
}

// The settings window's hidden element: past `needClicks` clicks each click opens the code panel,
// and the right code switches cheat mode on and shows the god-mode switch.
class z_CheatModeActivator : public engine::Behaviour, public engine::ui::IPointerClickHandler {
public:
    int32_t needClicks = 10;
    int32_t countClicks = 0;
    engine::Ref<UnlockGodmodeWindow> codePanel;
    engine::Ref<engine::SceneObject> godmodeSetting;
    engine::Ref<SettingsOptionSwitcher> godmodeSwitch;

    // The settings window opened: counting starts anew and the switch shows the flag.
    void OnSettingsOpened();
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // The code panel's answer.
    void OnCodeEntered(const std::string& code);

protected:
    void OnEnable() override { countClicks = 0; }
};

// The settings window's name for it.
using GodmodeActivator = z_CheatModeActivator;
