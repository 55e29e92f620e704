#pragma once

namespace Torvane::InputSystem {

// One frame's input as gameplay reads it; the touch controls fill it. The rest of the buttons
// join with the touch controls.
struct InputControllerModel {
    bool cancelActionUp = false;
    bool cancelActionDown = false;
    bool escapeUp = false;
    bool escapeDown = false;  // no control writes it
    bool inventoryMenuUp = false;
    bool craftMenuUp = false;
    bool buildMenuUp = false;
    bool textChat = false;              // a down edge
    bool toolsTranslationDown = false;  // no control writes it
};

}  // namespace Torvane::InputSystem
