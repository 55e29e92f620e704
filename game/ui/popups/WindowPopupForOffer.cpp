/*
 * Opens an offer window with its close button hidden and schedules that button's return.
 */
#include "game/ui/popups/WindowPopupForOffer.hpp"

#include "engine/tween/DelayedCalls.hpp"

void WindowPopupForOffer::OpenWindowWithHidingCloseButton(float delay) {
    // Keeps a repeated call from hiding the button of an open window.
    if (isOpen()) return;
    if (closeButton) closeButton->SetActive(false);
    engine::Invoke(
        *this, "ShowCloseButton", [this] { ShowCloseButton(); }, delay);
    OpenWindow();
}

void WindowPopupForOffer::ShowCloseButton() {
    if (closeButton) closeButton->SetActive(true);
}
