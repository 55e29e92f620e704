/*
 * Ties two settings toggles to their systems: one reports its device to the remapping screen, the
 * other mirrors the current language. Both subscribe in Start under their own owner key, which
 * OnDestroy uses to unsubscribe.
 */
#include "game/core/settings/SettingsToggleViews.hpp"

#include "game/core/sound/AudioManager.hpp"

void SettingsControllerTypeToggleView::Start() {
    if (!toggle) return;
    // Kept apart from the public field, so OnDestroy unsubscribes from the toggle actually
    // listened to even if the field is reassigned.
    listened_ = toggle;
    toggle->onValueChanged().Subscribe(
        [this](bool on) {
            if (!on) return;
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
            if (InputSettingsUi) InputSettingsUi->SelectControllerType(ControllerType);
        },
        this);
}

void SettingsControllerTypeToggleView::OnDestroy() {
    if (listened_) listened_->onValueChanged().UnsubscribeOwner(this);
}

void LocalizationToggleSettings::Start() {
    engine::Localization& localization = engine::Localization::Current();
    localization.languageChanged().Subscribe(this, &LocalizationToggleSettings::Show);
    subscribed_ = true;
    Show(localization);
}

void LocalizationToggleSettings::OnDestroy() {
    if (subscribed_) engine::Localization::Current().languageChanged().UnsubscribeOwner(this);
}

void LocalizationToggleSettings::Show(engine::Localization& localization) {
    if (langToggle) langToggle->SetIsOnWithoutNotify(localization.currentLanguage() != "ru");
}
