#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/input/remap/InputSettingsUI.hpp"

// A toggle of the inputs page that, switched on, has the remapping screen list its device again.
class SettingsControllerTypeToggleView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<Torvane::InputSystem::InputSettingsUI> InputSettingsUi;
    Torvane::InputSystem::InputSettingsUI::ControllerType ControllerType =
        Torvane::InputSystem::InputSettingsUI::ControllerType::Keyboard;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Toggle> listened_;
};

// Shows its toggle on unless the loaded language is Russian, without running the toggle's events.
class LocalizationToggleSettings : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Toggle> langToggle;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Show(engine::Localization& localization);
    bool subscribed_ = false;
};
