#pragma once

#include "engine/math/Color.hpp"
#include "engine/serial/RecordFields.hpp"

enum class SelectionState { None = 0, Preview = 1, Selected = 2 };
enum class ColorSelectionType { None = 0, Define = 1, Custom = 2 };

// One colour of a palette: a fixed one, or the one mixed on a colour field.
struct ColorSkinModel {
    SelectionState selectionState = SelectionState::None;
    ColorSelectionType colorSelectionType = ColorSelectionType::Define;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};
DRIFTWOOD_FIELDS(ColorSkinModel, selectionState, colorSelectionType, color)
