#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameState.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/WindowPopup.hpp"

// The problem report: the player's description goes to the report service with the save files;
// closing it returns to the menu's state. The window tells nothing of the upload's outcome.
class SendBugReportWindow : public ClosesToState<WindowPopup, Torvane::GameState::MainMenu> {
public:
    engine::Ref<engine::ui::InputField> inputText;
    engine::Ref<engine::ui::Text> labelDeviceId;
    engine::Ref<engine::ui::Button> sendButton;
    std::string userIdText;

    // The caption with the last four characters of the device identifier.
    void UpdateIdUserText();
    // Each edit of the description: the send button needs a description that is not blank.
    void OnDescriptionChanged();
    void Button_Close();
    void Button_SendBugReport();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnOpen() override;

private:
    void UpdateSendButton();
    // Closed, with the main menu open again.
    void ReturnToMenu();
};
