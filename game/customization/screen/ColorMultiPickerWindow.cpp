#include "game/customization/screen/ColorMultiPickerWindow.hpp"

#include "game/customization/screen/ScreenServices.hpp"

void ColorMultiPickerWindow::SetTitle(const std::string& title) {
    if (titleText) titleText->SetText(title);
}

void ColorMultiPickerWindow::Open(HumanCategoryView& view, int32_t index) {
    view_ = engine::Ref<HumanCategoryView>(view);
    index_ = index;
    OpenWindow();
}

void ColorMultiPickerWindow::OnClose() {
    WindowPopup::OnClose();
    customization_screen::SetGameState(Torvane::GameState::Customization);
}
