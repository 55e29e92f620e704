/*
 * Hands a shared raft to the detail view and forwards the window's buttons to whichever callbacks
 * the opener has set.
 */
#include "game/guided/share/ShareDovoInfoWindow.hpp"

#include <utility>

#include "game/ui/slots/SlotSounds.hpp"

void ShareDovoInfoWindow::Open(std::shared_ptr<const ShareDovoModel> model) {
    if (_fullDovoInfoUI) _fullDovoInfoUI->SetModel(std::move(model));
}

void ShareDovoInfoWindow::Button_LikeThis() {
    if (_likeAction) _likeAction();
}

void ShareDovoInfoWindow::Button_GoDovo() {
    if (_goDovoAction) _goDovoAction();
}

void ShareDovoInfoWindow::Button_Close() {
    Torvane::UI::Slots::PlayUiClick();
    // The window closes first, so the callback may open another one.
    CloseWindow();
    if (_closeAction) _closeAction();
}
