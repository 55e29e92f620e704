/*
 * Turns keyboard and gamepad state into move, submit and cancel events for the selected object.
 * Input from all devices is summed into one vector and reduced to a direction, and heldDirection_
 * and nextRepeatTime_ carry the key-repeat state from one call to the next. Submit and cancel
 * react only to the press itself, so they do not repeat.
 */
#include "engine/ui/NavigationInput.hpp"

#include <cmath>

#include "engine/core/App.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine::ui {
namespace {

Vector2 KeyboardMove() {
    Vector2 move(0.0f);
    if (Input::GetKey(KeyCode::RightArrow)) move.x += 1.0f;
    if (Input::GetKey(KeyCode::LeftArrow)) move.x -= 1.0f;
    if (Input::GetKey(KeyCode::UpArrow)) move.y += 1.0f;
    if (Input::GetKey(KeyCode::DownArrow)) move.y -= 1.0f;
    // Opposite arrows cancel out to 0.
    return move;
}

Vector2 GamepadMove(const Gamepad& pad, int32_t frame) {
    Vector2 move(pad.axis(GamepadAxis::LeftStickX).At(frame), pad.axis(GamepadAxis::LeftStickY).At(frame));
    if (pad.button(GamepadButton::DPadRight).Held(frame)) move.x += 1.0f;
    if (pad.button(GamepadButton::DPadLeft).Held(frame)) move.x -= 1.0f;
    if (pad.button(GamepadButton::DPadUp).Held(frame)) move.y += 1.0f;
    if (pad.button(GamepadButton::DPadDown).Held(frame)) move.y -= 1.0f;
    return move;
}

Vector2 ReadMove() {
    Vector2 move = KeyboardMove();
    const int32_t frame = Input::frame();
    // The sum is not clamped, so moveVector can exceed 1 per axis, and two sticks at 0.3 together
    // pass the 0.5 threshold of DirectionOf.
    for (const Gamepad* pad : InputDevices::Current().gamepads.Connected()) move += GamepadMove(*pad, frame);
    return move;
}

bool AnyPadButtonDown(GamepadButton button) {
    const int32_t frame = Input::frame();
    for (const Gamepad* pad : InputDevices::Current().gamepads.Connected())
        if (pad->button(button).Down(frame)) return true;
    return false;
}

bool SubmitDown() {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
           AnyPadButtonDown(GamepadButton::South);
}

bool CancelDown() {
    return Input::GetKeyDown(KeyCode::Escape) || AnyPadButtonDown(GamepadButton::East);
}

}  // namespace

MoveDirection DirectionOf(const Vector2& move) {
    if (std::abs(move.x) < 0.5f && std::abs(move.y) < 0.5f) return MoveDirection::None;
    // The larger component wins and a tie goes to the vertical: (0.7, 0.6) is Right, (0.7, 0.7) is
    // Up.
    if (std::abs(move.x) > std::abs(move.y))
        return move.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

bool NavigationInput::SendUpdateSelected(EventSystem& system) {
    BaseEventData data;
    events::Execute(system.currentSelectedGameObject(), data, &IUpdateSelectedHandler::OnUpdateSelected);
    // Tells the caller whether the selected object's handler consumed the update.
    return data.used();
}

void NavigationInput::SendNavigation(EventSystem& system) {
    AxisEventData move;
    move.moveVector = ReadMove();
    move.moveDir = DirectionOf(move.moveVector);
    const float now = CurrentTime().unscaledTime();
    bool fire = false;
    if (move.moveDir == MoveDirection::None) {
        // Forgetting the direction on release makes the next push fire at once, even in the same
        // direction.
        heldDirection_ = MoveDirection::None;
    } else if (move.moveDir != heldDirection_) {
        fire = true;
        heldDirection_ = move.moveDir;
        // A new direction fires immediately and then waits the longer delay. With a delay of 0.5
        // and 10 actions per second, moves come at 0, 0.5 and 0.6 seconds, given frames at those
        // times.
        nextRepeatTime_ = now + system.repeatDelay();
    } else if (now >= nextRepeatTime_) {
        fire = true;
        // The lower bound avoids dividing by zero; a rate of 0 repeats every 1000 seconds.
        nextRepeatTime_ = now + 1.0f / std::max(system.inputActionsPerSecond(), 0.001f);
    }
    if (fire) {
        // Without a selection the move is spent on selecting the first object, and only the next
        // one navigates.
        if (SceneObject* selected = system.currentSelectedGameObject())
            events::Execute(selected, move, &IMoveHandler::OnMove);
        else if (SceneObject* first = system.firstSelectedGameObject())
            system.SetSelectedGameObject(first, move);
    }
    BaseEventData data;
    if (SubmitDown()) events::Execute(system.currentSelectedGameObject(), data, &ISubmitHandler::OnSubmit);
    // Submit and cancel share the data object, so it is reset in between. The selection is read
    // again as well, since a submit handler may have changed it.
    data.Reset();
    if (CancelDown()) events::Execute(system.currentSelectedGameObject(), data, &ICancelHandler::OnCancel);
}

}  // namespace engine::ui
