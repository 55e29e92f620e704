/*
 * Switches an account row between its signed-in and selectable looks, and drops the button
 * handlers when the row is disabled, so they must be attached again before it is reused.
 */
#include "game/modules/pelorin/windows/ui_AccountToLogin.hpp"

namespace Pelorin::Auth {

void ui_AccountToLogin::SetActiveStatus(bool value) {
    if (accountStatus) accountStatus->SetActive(value);
    if (selectBtn) selectBtn->SetInteractable(!value);
    if (deleteBtn) deleteBtn->SetInteractable(!value);
}

void ui_AccountToLogin::OnDisable() {
    if (selectBtn) selectBtn->onClick().Clear();
    if (deleteBtn) deleteBtn->onClick().Clear();
}

}  // namespace Pelorin::Auth
