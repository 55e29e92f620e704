/*
 * Holds an on/off state, shows it through an optional graphic and keeps it in step with an
 * optional group. Clicks and submits pass through Flip, which checks that the toggle can be used;
 * calls from code go to Set directly. Registration with the group follows enabling and disabling.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine::ui {

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // Group rules apply only while both the toggle and its group are active.
    const bool grouped = group_ && group_->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that must keep one stays on.
    if (!on && grouped && !group_->allowSwitchOff() && group_->ActiveToggles().size() <= 1) return;
    isOn_ = on;
    ShowGraphic();
    // isOn_ must already be set here: the group then counts two toggles on, so the old one may go
    // off.
    if (on && grouped) group_->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged_.Raise(isOn_);
}

void Toggle::Flip() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Unregister(*this);
    group_ = group;
    // An inactive toggle registers later, in OnEnable.
    if (!group_ || !isActiveAndEnabled()) return;
    group_->Register(*this);
    if (isOn_ && group_->isActiveAndEnabled()) group_->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->Register(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (group_) group_->Unregister(*this);
    Selectable::OnDisable();
}

}  // namespace engine::ui
