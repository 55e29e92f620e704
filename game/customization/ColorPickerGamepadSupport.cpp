/*
 * Polls the gamepad each frame while a colour window can take it, moving the marker before the
 * buttons are read, so a submit in the same frame comes after the new pick.
 */
#include "game/customization/ColorPickerGamepadSupport.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/input/InputPlayer.hpp"
#include "engine/ui/ColorField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/customization/colorpicker/BaseColorPickerWindow.hpp"
#include "game/customization/screen/ScreenServices.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"

bool ColorPickerGamepadSupport::AnyOpen() const {
    return (colorPickerWindow && colorPickerWindow->IsOpen()) ||
           (colorBrushWindow && colorBrushWindow->CanControlGamepad());
}

void ColorPickerGamepadSupport::Update() {
    if (!AnyOpen()) return;
    const engine::InputPlayer* player = customization_screen::GamepadPlayer();
    if (!player) return;
    const engine::Vector2 stick{player->GetAxis(kMarkerX), player->GetAxis(kMarkerY)};
    // The squared length is compared, so the threshold is a stick length of about 0.00001; a
    // resting stick neither moves the marker nor picks again.
    if (stick.x * stick.x + stick.y * stick.y >= 9.99999944e-11f) MoveMarker(stick);
    // Cancel goes first: with both buttons down in one frame, the windows are closed and not
    // accepted.
    if (player->GetButtonDown(kCancel)) {
        if (colorPickerWindow) colorPickerWindow->Button_Close();
        if (colorBrushWindow) colorBrushWindow->Button_Close();
    } else if (player->GetButtonDown(kSubmit)) {
        if (colorPickerWindow) colorPickerWindow->Button_Accept();
        if (colorBrushWindow) colorBrushWindow->Button_Accept();
    }
}

void ColorPickerGamepadSupport::MoveMarker(const engine::Vector2& stick) {
    if (!colorSelectorRT || !colorPickerRT) return;
    const engine::Vector2 half = colorPickerRT->rect().size() * 0.5f;
    const float step = speedColorSelector * engine::App::Current().time().deltaTime();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 200 units a
    // second, a 0.02 s frame moves 4 units. On a field 300 wide, x then stays within -150 to 150.
    engine::Vector2 at = colorSelectorRT->anchoredPosition() + stick * step;
    at.x = std::clamp(at.x, -half.x, half.x);
    at.y = std::clamp(at.y, -half.y, half.y);
    colorSelectorRT->SetAnchoredPosition(at);
    if (colorPicker) colorPicker->PickAtLocal(at);
}
