#pragma once

#include "engine/core/App.hpp"

class ColorBrushPicker;

namespace content {

inline constexpr const char* kColorPickButtonTemplate = "ColorPickButton";

// The swatch button template of the brush colour window.
void RegisterColorPickTemplates(engine::App& app);
// The brush colour window's layout: the row of swatches, the colour field with its marker, the
// confirm and close buttons and the gamepad companion.
void AddColorBrushWindowLayout(ColorBrushPicker& window);

}  // namespace content
