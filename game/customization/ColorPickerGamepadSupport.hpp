#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

class ColorBrushPicker;
namespace Scripts::ColorPicker {
class BaseColorPickerWindow;
}
namespace engine::ui {
class ColorField;
class RectTransform;
}  // namespace engine::ui

// The gamepad's hold on a colour window while it is open: the stick moves the marker over the
// colour field, which picks the colour under it; cancel closes and submit accepts every window set.
class ColorPickerGamepadSupport : public engine::Behaviour {
public:
    static constexpr int32_t kMarkerX = 72;
    static constexpr int32_t kMarkerY = 73;
    static constexpr int32_t kSubmit = 35;
    static constexpr int32_t kCancel = 36;

    float speedColorSelector = 200.0f;  // field units a second at a full stick
    engine::Ref<Scripts::ColorPicker::BaseColorPickerWindow> colorPickerWindow;
    engine::Ref<ColorBrushPicker> colorBrushWindow;
    engine::Ref<engine::ui::RectTransform> colorSelectorRT;
    engine::Ref<engine::ui::RectTransform> colorPickerRT;
    engine::Ref<engine::ui::ColorField> colorPicker;

protected:
    void Update() override;

private:
    bool AnyOpen() const;
    void MoveMarker(const engine::Vector2& stick);
};
