/*
 * The tab's look follows its toggle: SetPageSibling, SetToggle and OnEnable all finish in
 * UpdateLook, which reads the toggle again. The page object is active only for a tab that is both
 * shown and selected. The page border below works apart from the tabs and follows a scrollbar
 * while enabled.
 */
#include "game/monetization/shop/ShopTabUI.hpp"

#include "game/core/sound/AudioManager.hpp"

void ShopTabUI::SetPageSibling(bool isOn) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    TabrectLastSetter::SetPageSibling(isOn);
    UpdateLook();
}

void ShopTabUI::SetShown(bool shown) {
    gameObject().SetActive(shown);
    if (rectTransform) rectTransform->gameObject().SetActive(shown && toggle && toggle->isOn());
}

void ShopTabUI::SetToggle(bool isOn) {
    if (!toggle) return;
    // With no change of state there is nothing to switch, so only the look is brought up to date.
    if (toggle->isOn() == isOn) {
        UpdateLook();
        return;
    }
    toggle->SetIsOn(isOn);
    // The toggle's own listener comes once the tab has started.
    if (rectTransform) rectTransform->gameObject().SetActive(isOn && gameObject().activeSelf());
    UpdateLook();
}

void ShopTabUI::OnEnable() {
    TabrectLastSetter::OnEnable();
    UpdateLook();
}

void ShopTabUI::UpdateLook() {
    const bool isOn = toggle && toggle->isOn();
    if (normalTab) normalTab->SetActive(!isOn);
    if (selectedTab) selectedTab->SetActive(isOn);
}

void ShopPageImageBorder::OnEnable() {
    if (!Scrollbar) return;
    // Sets the starting alpha, since the event reports later changes only.
    Fade(Scrollbar->value());
    Scrollbar->onValueChanged().Subscribe([this](float value) { Fade(value); }, this);
}

void ShopPageImageBorder::OnDisable() {
    // The listener holds a bare `this`, so it is removed by owner here.
    if (Scrollbar) Scrollbar->onValueChanged().UnsubscribeOwner(this);
}

void ShopPageImageBorder::Fade(float value) {
    if (!borderImage) return;
    engine::Color color = borderImage->color();
    // At a scroll value of 0.25 the left border has alpha 0.25 and the other 0.75. The colour
    // itself is kept.
    color.a = isLeftBorder ? value : 1.0f - value;
    borderImage->SetColor(color);
}
