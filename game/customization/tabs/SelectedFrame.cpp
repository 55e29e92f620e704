/*
 * Turns focus events into one visibility switch for the frame, and hides it on cancel, on losing
 * focus and on disable.
 */
#include "game/customization/tabs/SelectedFrame.hpp"

void SelectedFrame::ShowFrame(bool shown) {
    if (_selectable) _selectable->SetActive(shown);
}

void SelectedFrame::OnCancel(engine::ui::BaseEventData&) {
    ShowFrame(false);
}

void SelectedFrame::OnSelect(engine::ui::BaseEventData&) {
    ShowFrame(true);
}

void SelectedFrame::OnDeselect(engine::ui::BaseEventData&) {
    ShowFrame(false);
}

void SelectedFrame::OnDisable() {
    ShowFrame(false);
}
