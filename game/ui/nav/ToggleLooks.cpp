/*
 * Switches objects and colours to match an on/off state. The highlight button is driven by
 * selection events, while the toggle view and the tab page subscribe to a toggle in Start and also
 * read its state whenever they are enabled. The settings switch has no toggle behind it: callers
 * set its value, and it raises its own events.
 */
#include "game/ui/nav/ToggleLooks.hpp"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

namespace Torvane::UI::Windows {

void HighlightButton::SetHighlight(bool value) {
    if (normal) normal->gameObject().SetActive(!value);
    if (hightLight) hightLight->gameObject().SetActive(value);
    if (textButon)
        textButon->SetColor(value ? engine::Color{0.0f, 0.0f, 0.0f, 1.0f}
                                  : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace Torvane::UI::Windows

namespace Torvane::UI {

void CustomToggleView::Listen() {
    if (listened_ || !toggle) return;
    // Remembers the toggle subscribed to, so OnDestroy unsubscribes from that one even if `toggle`
    // has been reassigned since.
    listened_ = toggle;
    toggle->onValueChanged().Subscribe([this](bool isOn) { OnChangeToggle(isOn); }, this);
}

void CustomToggleView::UpdateView(bool isOn) {
    SetActive(selected, isOn);
    SetActive(normal, !isOn);
    if (lable) lable->SetColor(isOn ? selectedColor : normalColor);
}

void CustomToggleView::OnEnable() {
    if (toggle) UpdateView(toggle->isOn());
}

void CustomToggleView::Start() {
    Listen();
    // Draws the toggle's present state, since the subscription brings only later changes.
    OnEnable();
}

void CustomToggleView::OnDestroy() {
    if (listened_) listened_->onValueChanged().UnsubscribeOwner(this);
}

}  // namespace Torvane::UI

void TabrectLastSetter::SetPageSibling(bool isOn) {
    if (!rectTransform) return;
    engine::SceneObject& page = rectTransform->gameObject();
    page.SetActive(isOn);
    if (isOn)
        page.transform().SetAsLastSibling();
    else
        page.transform().SetSiblingIndex(id);
}

// Sets visibility only; the place among the siblings moves when the toggle changes.
void TabrectLastSetter::OnEnable() {
    if (toggle && rectTransform) rectTransform->gameObject().SetActive(toggle->isOn());
}

void TabrectLastSetter::Start() {
    if (!toggle || !rectTransform) return;
    listened_ = toggle;
    toggle->onValueChanged().Subscribe([this](bool isOn) { SetPageSibling(isOn); }, this);
    OnEnable();
}

void TabrectLastSetter::OnDestroy() {
    if (listened_) listened_->onValueChanged().UnsubscribeOwner(this);
}

void SettingsMenuToggle::SetToggleValue(bool value, bool doInvoke) {
    // Stored before the events are raised, so a Do_On or Do_Off handler that reads value() gets
    // the new state.
    toggleRefs.toggleValue = value;
    if (value)
        PressOn(doInvoke);
    else
        PressOff(doInvoke);
}

void SettingsMenuToggle::PressOn(bool doInvoke) {
    SetActiveSkin_On(true);
    SetActiveSkin_Off(false);
    if (doInvoke) Do_On();
}

void SettingsMenuToggle::PressOff(bool doInvoke) {
    SetActiveSkin_On(false);
    SetActiveSkin_Off(true);
    if (doInvoke) Do_Off();
}

// For the value true, the on part shows its `active` object and the off part its `passive` one;
// for false the two swap.
void SettingsMenuToggle::Show(const Part& part, bool active) {
    SetActive(part.active, active);
    SetActive(part.passive, !active);
}
