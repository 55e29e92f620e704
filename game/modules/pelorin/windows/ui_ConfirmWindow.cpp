/*
 * Asks a yes or no question and delivers the answer as the window's result. SetUi fills in the
 * texts and pictures, OnEnable locks both buttons and starts a timer, and once they unlock a click
 * sets false for no or true for yes. The helpers skip parts of a button that the layout left
 * unset.
 */
#include "game/modules/pelorin/windows/ui_ConfirmWindow.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"

namespace {

void SetInteractable(const ui_ButtonRef& button, bool interactable) {
    if (button.button) button.button->SetInteractable(interactable);
}

void Dress(const ui_ButtonRef& button, const std::string& text, const std::string& sprite) {
    if (button.label) button.label->SetText(text);
    if (button.image) button.image->SetSpriteName(sprite);
}

// The window comes in as a Ref by value, so the coroutine keeps its own handle and can tell after
// the wait whether the window still exists.
engine::Task<> ActivateLater(engine::Ref<ui_ConfirmWindow> window, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!window) co_return;
    SetInteractable(window->noButton, true);
    SetInteractable(window->yesButton, true);
}

}  // namespace

void ui_ConfirmWindow::Awake() {
    ui_WindowWithResult::Awake();
    const engine::Ref<ui_ConfirmWindow> self(*this);
    if (noButton.button)
        noButton.button->onClick().Subscribe([self] {
            if (self) self->SetResult(false);
        });
    if (yesButton.button)
        yesButton.button->onClick().Subscribe([self] {
            if (self) self->SetResult(true);
        });
}

void ui_ConfirmWindow::OnEnable() {
    SetInteractable(noButton, false);
    SetInteractable(yesButton, false);
    // Forget lets the timer run on its own, so enabling the window does not wait for the delay.
    ActivateLater(engine::Ref<ui_ConfirmWindow>(*this), activateDelay).Forget();
}

void ui_ConfirmWindow::SetUi(bool isYesPositive, const std::string& title, const std::string& message,
                             const std::string& noButtonText, const std::string& yesButtonText) {
    if (titleText) titleText->SetText(title);
    if (messageText) messageText->SetText(message);
    // The two pictures are always opposite: when isYesPositive is false, as for a deletion, yes
    // gets the negative sprite and no the positive one.
    Dress(yesButton, yesButtonText, isYesPositive ? positiveButtonSprite : negativeButtonSprite);
    Dress(noButton, noButtonText, isYesPositive ? negativeButtonSprite : positiveButtonSprite);
}
