#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "game/ui/WindowPopup.hpp"

// The player's name entry.
class PlayerRenameWindow : public WindowPopup {
public:
    engine::Ref<engine::ui::InputField> newPlayerNameInput;
    engine::Ref<engine::ui::Button> renameButton;
    std::function<void(const std::string&)> renameAction;

    // The current customization player's name; empty without one.
    std::string PlayerName() const;
    // Stored only when there is a current customization player.
    void SetPlayerName(const std::string& name);

    using WindowPopup::OpenWindow;
    // The field shows the name, the callback is kept, the window opens.
    void OpenWindow(std::function<void(const std::string&)> rename);
    // The rename button is interactable exactly when the text is not empty.
    void OnEditInput(const std::string& newString);
    // Click, the name stored, the callback with the text, the close.
    void Button_Yes();

protected:
    void OnClose() override;
};
