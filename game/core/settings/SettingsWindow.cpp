#include "game/core/settings/SettingsWindow.hpp"

#include "engine/core/App.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace {

struct SettingsWindowEvents {
    engine::Event<bool> translationToolChanged;
    engine::Event<float> sensetivityChanged;
    engine::Event<bool> smoothMouseChanged;
    engine::Event<bool> verticalInvertChanged;
    engine::Event<bool> alwaysRunChanged;
    engine::Event<bool> bigHeadChanged;
};

}  // namespace

engine::Event<bool>& SettingsWindow::TranslationToolChanged() {
    return engine::AppStatic<SettingsWindowEvents>::Get().translationToolChanged;
}

engine::Event<float>& SettingsWindow::SensetivityChanged() {
    return engine::AppStatic<SettingsWindowEvents>::Get().sensetivityChanged;
}

engine::Event<bool>& SettingsWindow::SmoothMouseChanged() {
    return engine::AppStatic<SettingsWindowEvents>::Get().smoothMouseChanged;
}

engine::Event<bool>& SettingsWindow::VerticalInvertChanged() {
    return engine::AppStatic<SettingsWindowEvents>::Get().verticalInvertChanged;
}

engine::Event<bool>& SettingsWindow::AlwaysRunChanged() {
    return engine::AppStatic<SettingsWindowEvents>::Get().alwaysRunChanged;
}

engine::Event<bool>& SettingsWindow::BigHeadChanged() {
    return engine::AppStatic<SettingsWindowEvents>::Get().bigHeadChanged;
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
