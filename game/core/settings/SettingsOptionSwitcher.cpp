#include "game/core/settings/SettingsOptionSwitcher.hpp"

#include "game/core/input/InputController.hpp"

void SettingsOptionSwitcher::Listen() {
    if (listenedOn_ || listenedOff_ || !onToggle || !offToggle) return;
    listenedOn_ = onToggle;
    listenedOff_ = offToggle;
    onToggle->onValueChanged().Subscribe([this](bool isOn) { OnToggleChanged(true, isOn); }, this);
    offToggle->onValueChanged().Subscribe([this](bool isOn) { OnToggleChanged(false, isOn); }, this);
}

void SettingsOptionSwitcher::OnDestroy() {
    if (listenedOn_) listenedOn_->onValueChanged().UnsubscribeOwner(this);
    if (listenedOff_) listenedOff_->onValueChanged().UnsubscribeOwner(this);
}

void SettingsOptionSwitcher::OnToggleChanged(bool onSide, bool isOn) {
    if (!isOn) return;
    innerValue = onSide;
    (onSide ? on : off).Raise();
}

void SettingsOptionSwitcher::SetOption(bool value, bool sendCallback) {
    Listen();
    innerValue = value;
    if (!onToggle || !offToggle) return;
    const engine::Ref<engine::ui::Toggle>& shown = value ? onToggle : offToggle;
    const engine::Ref<engine::ui::Toggle>& other = value ? offToggle : onToggle;
    // The shown side first, so a group that must keep one toggle on lets the other go; on a hidden
    // page the group does not act, so the other side is switched off here too.
    if (sendCallback)
        shown->SetIsOn(true);
    else
        shown->SetIsOnWithoutNotify(true);
    other->SetIsOnWithoutNotify(false);
}

void SettingsOptionSwitcher::ToggleValue() {
    const Torvane::InputSystem::InputController* input = Torvane::InputSystem::InputController::Instance();
    if (input && input->IsGamepadInput()) SetOption(!innerValue, true);
}
