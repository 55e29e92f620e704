#pragma once

#include "engine/ui/EventData.hpp"

namespace engine::ui {

class EventSystem;

// Sends the selected object its per-frame update, and navigation moves from the arrow keys and
// the gamepads' pads and left sticks, submit (Return, keypad Enter, gamepad south button) and
// cancel (Escape, gamepad east button). A held direction moves again after the repeat delay and
// then at the repeat rate. With nothing selected, a move selects the first selected object.
class NavigationInput {
public:
    // True when the selected object used its update event (an input field that took the keys).
    bool SendUpdateSelected(EventSystem& system);
    void SendNavigation(EventSystem& system);

private:
    MoveDirection heldDirection_ = MoveDirection::None;
    float nextRepeatTime_ = 0.0f;
};

// The direction of a move vector's longer axis; None below half a unit.
MoveDirection DirectionOf(const Vector2& move);

}  // namespace engine::ui
