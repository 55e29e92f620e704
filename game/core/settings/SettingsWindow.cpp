#include "game/core/settings/SettingsWindow.hpp"

#include "engine/core/App.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace {

struct SettingsWindowEvents {
    engine::Event<bool> translationToolChanged;
};

}  // namespace

engine::Event<bool>& SettingsWindow::TranslationToolChanged() {
    return engine::AppStatic<SettingsWindowEvents>::Get().translationToolChanged;
}

void SettingsWindow::SwitchTranslationTool(bool enabled) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
    if (SettingsGameManager* settings = SettingsGameManager::Instance())
        settings->model().translationTool = enabled;
    else
        engine::LogWarning("SwitchTranslationTool: no settings store to keep the switch");
    TranslationToolChanged().Raise(enabled);
}

namespace {

struct AutoSaveEvents {
    engine::Event<bool, float> autoSaveChanged;
};

}  // namespace

engine::Event<bool, float>& SettingsWindow::AutoSaveChanged() {
    return engine::AppStatic<AutoSaveEvents>::Get().autoSaveChanged;
}
