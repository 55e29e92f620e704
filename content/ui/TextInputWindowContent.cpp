/*
 * Lays out the text input window and connects its controls to the window's own handlers: edits go
 * to OnEditInput, confirming to Button_Yes and cancelling to Button_No.
 */
#include "content/ui/TextInputWindowContent.hpp"

#include <string>

#include "content/ui/WindowWidgets.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/windows/TextInputWindow.hpp"

namespace content {
namespace {

constexpr int kDefaultCharacterLimit = 32;

}  // namespace

void AddTextInputWindowLayout(TextInputWindow& window) {
    // Captured by the handlers instead of a plain reference, so each can check that the window
    // still exists before calling it.
    const engine::Ref<TextInputWindow> ref(window);
    window.titleText = Panel(window, "");
    engine::ui::InputField& input = TextEntry(window, "NewNameInput", 0, "");
    input.onValueChanged().Subscribe([ref](const std::string& text) {
        if (ref) ref->OnEditInput(text);
    });
    window.newChestNameInput = input;
    engine::ui::Button& confirm = TextButton(window, "RenameButton", 1, "", [ref] {
        if (ref) ref->Button_Yes();
    });
    window.renameButton = confirm;
    window.renameButtonText = confirm.gameObject().GetComponentInChildren<engine::ui::Text>();
    TextButton(window, "CancelButton", 2, "Common/Cancel", [ref] {
        if (ref) ref->Button_No();
    });
    // Set after the input field has been assigned.
    window.SetCharacterLimit(kDefaultCharacterLimit);
}

}  // namespace content
