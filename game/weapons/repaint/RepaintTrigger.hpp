#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace Torvane::Interaction {

// The recolourable part of a piece.
class RepaintTrigger : public engine::Behaviour {
public:
    engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void Repaint(const engine::Color& colour) { color = colour; }
    void ResetColor() { color = defaultColor; }
};

}  // namespace Torvane::Interaction
