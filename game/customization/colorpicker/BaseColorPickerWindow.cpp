/*
 * Runs what colour windows share: placing the marker for a colour, and holding the screen's
 * controls and focus while open. OpenWindow and CloseWindow mirror each other and must be paired,
 * since the second undoes what the first disabled and remembered. Closing and accepting do the
 * same here; an override can tell them apart.
 */
#include "game/customization/colorpicker/BaseColorPickerWindow.hpp"

#include "engine/math/ColorHsv.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Selectable.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/screen/ScreenServices.hpp"

namespace Scripts::ColorPicker {

engine::Vector2 BaseColorPickerWindow::MarkerPosition(const engine::Color& color,
                                                      const engine::Vector2& fieldSize) {
    const engine::Hsv hsv = engine::RgbToHsv(color);
    const float w = fieldSize.x;
    const float h = fieldSize.y;
    float y = 0.0f;
    // Black needs its own case below: with s and v both 0 it would otherwise reach the last branch
    // and land at the top.
    if (hsv.s >= 1.0f && hsv.v >= 1.0f)
        y = h / 4.0f;
    else if (hsv.s <= 0.0f && hsv.v <= 0.0f)
        y = 0.0f;
    else if (hsv.s > hsv.v)
        y = hsv.v * h / 2.0f;
    else
        y = h - hsv.s * h / 2.0f;
    // On a field 100 high, s 0.8 and v 0.4 give y 20 and return -30, while s 0.4 and v 0.8 give y
    // 80 and return 30.
    return {hsv.h * w - w / 2.0f, y - h / 2.0f};
}

void BaseColorPickerWindow::OnColorPickerChangeColor(const engine::Color& color) {
    curColorSelected = color;
}

void BaseColorPickerWindow::Button_Close() {
    CloseWindow();
}

void BaseColorPickerWindow::Button_Accept() {
    CloseWindow();
}

void BaseColorPickerWindow::AssignToColorCoord(const engine::Color& color) {
    if (!colorSelectorRT || !colorPickerRT) return;
    colorSelectorRT->SetAnchoredPosition(MarkerPosition(color, colorPickerRT->rect().size()));
}

void BaseColorPickerWindow::SetTitle(const std::string& text) {
    if (titleWindowText) titleWindowText->SetText(text);
}

void BaseColorPickerWindow::ToggleSelectableOther(bool enabled) {
    const CustomizationManager* manager = CustomizationManager::Instance();
    if (!manager) return;
    for (engine::ui::Selectable* selectable : manager->GetComponentsInChildren<engine::ui::Selectable>())
        selectable->SetEnabled(enabled);
}

void BaseColorPickerWindow::SavePreviousSelectable() {
    if (const engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        prevSelectable = events->currentSelectedGameObject();
}

void BaseColorPickerWindow::RestorePreviousSelectable() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (events && prevSelectable) events->SetSelectedGameObject(prevSelectable.get());
}

void BaseColorPickerWindow::OpenWindow() {
    SavePreviousSelectable();
    // Runs while the window is still inactive, so its own controls are not switched off if it lies
    // under the manager.
    ToggleSelectableOther(false);
    gameObject().SetActive(true);
}

void BaseColorPickerWindow::CloseWindow() {
    customization_screen::PlayUiClick();
    customization_screen::SetGameState(Torvane::GameState::Customization);
    gameObject().SetActive(false);
    // Comes before the focus is restored, so the focus returns to a control that is enabled again.
    ToggleSelectableOther(true);
    RestorePreviousSelectable();
}

}  // namespace Scripts::ColorPicker
