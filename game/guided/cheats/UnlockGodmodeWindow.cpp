/*
 * Asks for a text and passes it to the caller's action.
 */
#include "game/guided/cheats/UnlockGodmodeWindow.hpp"

#include <utility>

#include "engine/core/Transform.hpp"
#include "engine/ui/InputField.hpp"

void UnlockGodmodeWindow::OpenWindow(std::function<void(const std::string&)> action) {
    okAction = std::move(action);
    if (inputText) inputText->SetTextWithoutNotify("");
    transform().SetAsLastSibling();  // over the settings window and whatever opened it
    WindowPopup::OpenWindow();
}

void UnlockGodmodeWindow::Button_Ok() {
    CloseWindow();
    // Copied before the entry is emptied. The action stays stored after use, and the test below
    // avoids calling an empty std::function, which would throw.
    const std::string typed = inputText ? inputText->text() : std::string();
    if (okAction) okAction(typed);
    if (inputText) inputText->SetTextWithoutNotify("");
}
