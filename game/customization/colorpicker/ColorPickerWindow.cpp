/*
 * Passes the colour window's events on to the callbacks given to Open, which replace those of the
 * previous opening; an empty callback is skipped. The accept and close callbacks run before the
 * base class deactivates the window.
 */
#include "game/customization/colorpicker/ColorPickerWindow.hpp"

#include <utility>

namespace Scripts::ColorPicker {

void ColorPickerWindow::Open(const engine::Color& color, ColorAction changed, ColorAction accept,
                             std::function<void()> close) {
    _onColorChanged = std::move(changed);
    _onAccept = std::move(accept);
    _onClose = std::move(close);
    AssignToColorCoord(color);
    OpenWindow();
    StartRoutine(ReportAfterFrame(color));
}

// Takes the colour by value because the routine outlives Open's call, and a reference could dangle
// by the next frame.
engine::Routine ColorPickerWindow::ReportAfterFrame(engine::Color color) {
    co_await engine::WaitForNextFrame();
    if (_onColorChanged) _onColorChanged(color);
}

void ColorPickerWindow::OnColorPickerChangeColor(const engine::Color& color) {
    BaseColorPickerWindow::OnColorPickerChangeColor(color);
    if (_onColorChanged) _onColorChanged(color);
}

void ColorPickerWindow::Button_Close() {
    if (_onClose) _onClose();
    BaseColorPickerWindow::Button_Close();
}

void ColorPickerWindow::Button_Accept() {
    if (_onAccept) _onAccept(curColorSelected);
    BaseColorPickerWindow::Button_Accept();
}

}  // namespace Scripts::ColorPicker
