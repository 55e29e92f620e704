/*
 * Runs a one-line text entry popup from opening to confirm or cancel. OpenWindow fills the field
 * and keeps the confirm callback, edits switch the confirm button on and off, and Button_Yes hands
 * the text over before closing. The setters return the window, so they can be chained ahead of
 * OpenWindow.
 */
#include "game/ui/windows/TextInputWindow.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/ui/EventSystem.hpp"

TextInputWindow& TextInputWindow::SetTitle(const std::string& title) {
    if (titleText) titleText->SetText(title);
    return *this;
}

TextInputWindow& TextInputWindow::SetButtonText(const std::string& text) {
    if (renameButtonText) renameButtonText->SetText(text);
    return *this;
}

TextInputWindow& TextInputWindow::SetCharacterLimit(int limit) {
    if (newChestNameInput) newChestNameInput->SetCharacterLimit(limit);
    return *this;
}

void TextInputWindow::OpenWindow(const std::string& currentText,
                                 std::function<void(const std::string&)> confirm,
                                 std::function<void()> cancel) {
    // A focus step still waiting from an earlier opening is stopped first, so at most one is
    // pending.
    StopRoutine(focusStep_);
    focusStep_ = StartRoutine(FocusInput());
    SetText(currentText);
    renameAction = std::move(confirm);
    PopupWindow::OpenWindow(nullptr, std::move(cancel));
}

void TextInputWindow::SetText(const std::string& text) {
    if (!newChestNameInput) return;
    newChestNameInput->SetText(text);
    // The text is read back from the field, so the button follows what the field holds rather than
    // what was passed in.
    OnEditInput(newChestNameInput->text());
}

void TextInputWindow::OnEditInput(const std::string& text) {
    if (renameButton) renameButton->SetInteractable(!text.empty());
}

void TextInputWindow::Button_Yes() {
    if (!renameButton || !renameButton->interactable()) return;
    // The callback has to run before CloseWindow, because OnClose clears it.
    if (renameAction) renameAction(newChestNameInput ? newChestNameInput->text() : std::string());
    CloseWindow();
}

void TextInputWindow::OnClose() {
    renameAction = nullptr;
    PopupWindow::OnClose();
}

engine::Routine TextInputWindow::FocusInput() {
    co_await engine::WaitForEndOfFrame();
    if (!newChestNameInput || newChestNameInput->isFocused()) co_return;
    newChestNameInput->ActivateInputField();
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&newChestNameInput->gameObject());
}
