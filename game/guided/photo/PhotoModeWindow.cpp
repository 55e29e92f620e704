/*
 * Opens and closes the popup on photo mode's enter and exit events, which it hears while enabled,
 * and keeps each permission flag in step with the object it shows or hides.
 */
#include "game/guided/photo/PhotoModeWindow.hpp"

#include "game/guided/PhotoMode.hpp"

void PhotoModeWindow::SetCanUseTools(bool can) {
    _canUseTools = can;
    if (_tools) _tools->SetActive(can);
}

void PhotoModeWindow::SetCanChangePose(bool can) {
    _canChangePose = can;
    if (_changePoseButton) _changePoseButton->SetActive(can);
}

void PhotoModeWindow::OnEnable() {
    WindowPopup::OnEnable();
    PhotoMode::EnterMode().Subscribe([this] { OpenWindow(); }, this);
    PhotoMode::ExitMode().Subscribe([this] { CloseWindow(); }, this);
}

void PhotoModeWindow::OnDisable() {
    PhotoMode::EnterMode().UnsubscribeOwner(this);
    PhotoMode::ExitMode().UnsubscribeOwner(this);
    WindowPopup::OnDisable();
}
