#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class ColorBrushPicker;

// The gamepad's hold on the brush colour window while it is open: the stick moves the marker over
// the colour field, which picks the colour under it; submit confirms and cancel closes.
class ColorPickerGamepadSupport : public engine::Behaviour {
public:
    static constexpr int32_t kMarkerX = 72;
    static constexpr int32_t kMarkerY = 73;
    static constexpr int32_t kSubmit = 35;
    static constexpr int32_t kCancel = 36;

    engine::Ref<ColorBrushPicker> window;
    float speed = 300.0f;  // field units a second at a full stick

protected:
    void Update() override;

private:
    void MoveMarker(float x, float y);
};
