#pragma once

#include <functional>

#include "engine/tasks/Routine.hpp"
#include "game/customization/colorpicker/BaseColorPickerWindow.hpp"

namespace Scripts::ColorPicker {

// The free colour window: reports every change, the accepted colour and the close to its opener.
class ColorPickerWindow : public BaseColorPickerWindow {
public:
    using ColorAction = std::function<void(const engine::Color&)>;

    // The first change report, with the given colour, comes one frame later.
    void Open(const engine::Color& color, ColorAction changed, ColorAction accept,
              std::function<void()> close);

    void OnColorPickerChangeColor(const engine::Color& color) override;
    void Button_Close() override;
    void Button_Accept() override;

private:
    engine::Routine ReportAfterFrame(engine::Color color);

    ColorAction _onColorChanged;
    std::function<void()> _onClose;
    ColorAction _onAccept;
};

}  // namespace Scripts::ColorPicker
