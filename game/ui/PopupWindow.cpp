/*
 * Adds a pair of callbacks and gamepad answers to the base popup. Both buttons run their callback,
 * report the click and then call CloseWindow, which leads to OnClose and the clearing of the
 * callbacks. Update feeds gamepad presses into the same two methods.
 */
#include "game/ui/PopupWindow.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/core/input/InputController.hpp"
#include "game/monetization/z_Analytics.hpp"

void PopupWindow::OpenWindow(std::function<void()> ok, std::function<void()> cancel) {
    // Set even if the popup is already open: the base call then returns at once, and the new
    // callbacks replace the old ones.
    okAction = std::move(ok);
    cancelAction = std::move(cancel);
    WindowPopup::OpenWindow();
}

void PopupWindow::Button_Yes() {
    if (okAction) okAction();
    z_Analytics::ReportUIEvent(gameObject().name(), "Yes", UiAction::Click);
    CloseWindow();
}

void PopupWindow::Button_No() {
    if (cancelAction) cancelAction();
    z_Analytics::ReportUIEvent(gameObject().name(), "No", UiAction::Click);
    CloseWindow();
}

void PopupWindow::OnClose() {
    WindowPopup::OnClose();
    okAction = nullptr;
    cancelAction = nullptr;
}

void PopupWindow::Update() {
    if (!CanControlGamepad()) return;
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!input || !input->IsGamepadInput()) return;
    engine::InputPlayer* player = input->Player();
    if (!player) return;
    if (player->GetButtonDown(kSubmitAction)) Button_Yes();
    if (player->GetButtonDown(kCancelAction)) Button_No();
}
