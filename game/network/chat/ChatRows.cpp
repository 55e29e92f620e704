/*
 * Switches a chat tab's two looks with its toggle; only switching on plays the click and then
 * raises OnActiveToggle.
 */
#include "game/network/chat/ChatRows.hpp"

#include "game/ui/slots/SlotSounds.hpp"

void ChatTabUI::Start() {
    if (toggle) toggle->onValueChanged().Subscribe(this, &ChatTabUI::OnToggleChanged);
}

void ChatTabUI::OnToggleChanged(bool isOn) {
    if (ActiveObject) ActiveObject->SetActive(isOn);
    if (DeactiveObject) DeactiveObject->SetActive(!isOn);
    if (!isOn) return;
    Torvane::UI::Slots::PlayUiClick();
    OnActiveToggle.Raise();
}
