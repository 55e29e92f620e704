#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace engine::ui {

// Colours at the corners of a text's rectangle.
struct TextColorGradient {
    Color topLeft = color::white;
    Color topRight = color::white;
    Color bottomLeft = color::white;
    Color bottomRight = color::white;
};

// Shades the text of its object between the corner colours while it is enabled.
class TextGradient final : public Behaviour {
public:
    TextColorGradient gradient;
};

}  // namespace engine::ui
