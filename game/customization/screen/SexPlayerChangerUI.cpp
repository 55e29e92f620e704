/*
 * Switches the shown body through two toggles, each reporting to its own changer, which passes its
 * type to the manager. The gamepad selector only turns the other toggle on and leaves the body to
 * that toggle's listener.
 */
#include "game/customization/screen/SexPlayerChangerUI.hpp"

#include "game/customization/CustomizationManager.hpp"
#include "game/customization/screen/ScreenServices.hpp"

void SexPlayerChangerUI::Start() {
    if (!toggle) return;
    // Remembers the toggle subscribed to, so OnDestroy unsubscribes from that one even if the
    // public field has changed.
    listened_ = toggle;
    toggle->onValueChanged().Subscribe([this](bool isOn) { ChangeSexPlayer(isOn); }, this);
}

void SexPlayerChangerUI::OnDestroy() {
    if (listened_) listened_->onValueChanged().UnsubscribeOwner(this);
}

void SexPlayerChangerUI::ChangeSexPlayer(bool isOn) {
    // The toggle going off is ignored, so a switch changes the body once.
    if (!isOn) return;
    customization_screen::PlayUiClick();
    if (CustomizationManager* manager = CustomizationManager::Instance()) manager->SetSexPlayer(sexPlayer);
}

void SexPlayerChangerSelector::OnSubmit(engine::ui::BaseEventData&) {
    const bool maleOn = male && male->toggle && male->toggle->isOn();
    // If neither toggle is on, this picks male.
    const engine::Ref<SexPlayerChangerUI>& other = maleOn ? female : male;
    if (other && other->toggle) other->toggle->SetIsOn(true);
}

void SexPlayerChangerSelector::OnSelect(engine::ui::BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    if (selectedFrame) selectedFrame->SetActive(true);
}

void SexPlayerChangerSelector::OnDeselect(engine::ui::BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    if (selectedFrame) selectedFrame->SetActive(false);
}
