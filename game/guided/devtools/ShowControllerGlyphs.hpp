#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

namespace _Test {

// Shows, while a gamepad is the active controller, the picture of an action's first binding and the
// action's name under it.
class ShowControllerGlyphs : public engine::Behaviour {
public:
    static constexpr engine::Vector2 kPictureAt{0.0f, 30.0f};

    struct Shown {
        std::string picture;
        std::string actionName;
    };

    std::string showGlyphHelpForAction;

    // What it shows now; none for the keyboard and mouse, an unknown or unbound action, or a
    // binding without a picture.
    std::optional<Shown> WhatToShow() const;
};

}  // namespace _Test
