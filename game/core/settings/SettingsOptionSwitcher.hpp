#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

// An on/off switch of two toggles in one group. The on toggle turning on raises `on`, the off
// toggle turning on raises `off`; toggles that turn off report nothing.
class SettingsOptionSwitcher : public engine::Behaviour {
public:
    engine::Ref<engine::ui::ToggleGroup> Group;
    engine::Ref<engine::ui::Toggle> onToggle;
    engine::Ref<engine::ui::Toggle> offToggle;
    engine::Event<> on;
    engine::Event<> off;
    bool innerValue = false;

    // With sendCallback the matching toggle is switched on through the toolkit, so an event comes
    // only when the shown value changes; without it both toggles are set silently.
    void SetOption(bool value, bool sendCallback);
    // Flips the switch with its event, only when the last input came from a gamepad.
    void ToggleValue();

protected:
    void Start() override { Listen(); }
    void OnDestroy() override;

private:
    // Takes the two toggles' reports, once both are set.
    void Listen();
    void OnToggleChanged(bool onSide, bool isOn);

    engine::Ref<engine::ui::Toggle> listenedOn_;
    engine::Ref<engine::ui::Toggle> listenedOff_;
};
