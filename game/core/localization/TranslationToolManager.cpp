/*
 * Polls the input each frame and opens the tool panel for the whole game while detection is on.
 * The switch is read from the settings once at initialization and then follows the settings
 * window's event, which is subscribed only while this object is enabled.
 */
#include "game/core/localization/TranslationToolManager.hpp"

#include "game/core/input/InputController.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"

namespace Torvane {

void TranslationToolManager::Initialize() {
    if (SettingsGameManager* settings = SettingsGameManager::Instance())
        enableDetect = settings->model().translationTool;
}

void TranslationToolManager::OnEnable() {
    SettingsWindow::TranslationToolChanged().Subscribe(this, &TranslationToolManager::SetEnableDetected);
}

void TranslationToolManager::OnDisable() {
    SettingsWindow::TranslationToolChanged().Unsubscribe(this, &TranslationToolManager::SetEnableDetected);
}

void TranslationToolManager::Update() {
    // With detection off or no panel assigned, the input is not looked at.
    if (!enableDetect || !ToolsPanel) return;
    const InputSystem::InputController* input = InputSystem::InputController::Instance();
    if (input && input->Input().toolsTranslationDown) ToolsPanel->Open();
}

}  // namespace Torvane
