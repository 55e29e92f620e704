#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

// Colours every graphic below its object at once.
class ui_GraphicsGroup : public engine::Behaviour {
public:
    void SetColor(const engine::Color& color);
};
