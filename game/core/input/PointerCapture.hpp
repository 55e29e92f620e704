#pragma once

#include "engine/core/Component.hpp"

namespace Torvane::InputSystem {

// Beside the input hub on the desktop: while the keyboard and mouse are in use and the game is in
// play the pointer is captured and hidden, so mouse motion turns the view; in every window, menu
// and other device, while a window in play (a tutorial step) has freed the cursor, and while Left
// Alt is held in play with cheat mode on, it is free and shown.
class PointerCapture final : public engine::Behaviour {
protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Torvane::InputSystem
