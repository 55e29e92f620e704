/*
 * Connects a dropdown control to the texts and the choice handler that a derived class supplies.
 * Whichever comes first, Start or the opening of the settings window, fills the options and
 * subscribes to the control. A later language change asks the derived class for its texts again
 * and swaps them into the existing options.
 */
#include "game/core/settings/SettingsDropdownUI.hpp"

#include "engine/core/App.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/ui/BaseUIManager.hpp"

void SettingsDropdownUI::Awake() {
    engine::Localization::Current().languageChanged().Subscribe(this, &SettingsDropdownUI::OnChangeLanguage);
    subscribed_ = true;
}

void SettingsDropdownUI::Start() {
    if (!initialized) Initialize();
}

void SettingsDropdownUI::OnDestroy() {
    if (subscribed_) engine::Localization::Current().languageChanged().UnsubscribeOwner(this);
}

void SettingsDropdownUI::OnSettingsWindowOpened() {
    if (!initialized) Initialize();
}

void SettingsDropdownUI::Initialize() {
    // Without a control `initialized` stays false, so the next opening of the window tries again.
    if (!dropdown) return;
    FillingTranslationList();
    std::vector<engine::ui::OptionData> options;
    for (const std::string& text : translation) options.push_back({text, {}});
    dropdown->SetOptions(std::move(options));
    dropdown->RefreshShownValue();
    // Subscribed after the options are in place, so filling them cannot reach SetValue. Initialize
    // does not check `initialized` itself; a second call would subscribe twice and handle each
    // choice twice.
    dropdown->onValueChanged().Subscribe([this](int index) { SetValue(index); }, this);
    OnAfterInitialize();
    initialized = true;
}

void SettingsDropdownUI::OnChangeLanguage(engine::Localization&) {
    if (!dropdown) return;
    FillingTranslationList();
    std::vector<engine::ui::OptionData> options = dropdown->options();
    // Replaces texts only, so the number of options and their other data stay; the shorter list
    // ends the loop.
    for (size_t i = 0; i < options.size() && i < translation.size(); ++i) options[i].text = translation[i];
    dropdown->SetOptions(std::move(options));
    dropdown->RefreshShownValue();
}

void SettingsDropdownUI::Show(int index) {
    if (dropdown && index >= 0 && index < static_cast<int>(dropdown->options().size()))
        dropdown->SetValueWithoutNotify(index);
}

std::vector<std::string> SettingsDropdownUI::Localized(const std::vector<std::string>& keys) {
    std::vector<std::string> texts;
    for (const std::string& key : keys) texts.push_back(engine::Localization::Current().GetText(key));
    return texts;
}

z_GameSettingsData* SettingsDropdownUI::Record() {
    if (SettingsGameManager* settings = SettingsGameManager::Instance()) return &settings->model();
    engine::LogWarning("Settings dropdown: no settings store to keep the choice");
    return nullptr;
}

void SettingsDropdownUI::Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
}

void SettingsDropdownUI::OpenAttention() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->FrameLockAttentionWindow) return;
    ui->FrameLockAttentionWindow->OpenWindow([] { Click(); }, nullptr);
}
