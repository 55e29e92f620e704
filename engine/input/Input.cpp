/*
 * Answers input queries by passing the running frame's number to the current app's devices, which
 * reply for that frame. Key queries first split mouse keys from keyboard keys, and named axes are
 * built either from those key queries or from mouse motion and scrolling. Nothing is cached here,
 * so each call goes back to the devices; the cursor's lock and visibility pass straight through
 * without a frame number.
 */
#include "engine/input/Input.hpp"

#include <array>

#include "engine/core/App.hpp"

namespace engine {

InputDevices& InputDevices::Current() {
    return AppStatic<InputDevices>::Get();
}

int32_t Input::frame() {
    return App::Current().time().frameCount();
}

bool Input::GetKey(KeyCode key) {
    auto& d = InputDevices::Current();
    return IsMouseKey(key) ? d.mouse.Held(MouseButtonOf(key), frame()) : d.keyboard.Held(key, frame());
}

bool Input::GetKeyDown(KeyCode key) {
    auto& d = InputDevices::Current();
    return IsMouseKey(key) ? d.mouse.Down(MouseButtonOf(key), frame()) : d.keyboard.Down(key, frame());
}

bool Input::GetKeyUp(KeyCode key) {
    auto& d = InputDevices::Current();
    return IsMouseKey(key) ? d.mouse.Up(MouseButtonOf(key), frame()) : d.keyboard.Up(key, frame());
}

// Only the keyboard and the mouse buttons are asked; gamepad buttons and touches do not count, and
// the same holds for anyKeyDown.
bool Input::anyKey() {
    auto& d = InputDevices::Current();
    if (d.keyboard.AnyHeld(frame())) return true;
    for (int b = 0; b < Mouse::kButtons; ++b)
        if (d.mouse.Held(b, frame())) return true;
    return false;
}

bool Input::anyKeyDown() {
    auto& d = InputDevices::Current();
    return d.keyboard.FirstDown(frame()).has_value() || d.mouse.FirstDown(frame()).has_value();
}

std::string Input::inputString() {
    return InputDevices::Current().keyboard.Typed(frame());
}

bool Input::GetMouseButton(int button) {
    return InputDevices::Current().mouse.Held(button, frame());
}

bool Input::GetMouseButtonDown(int button) {
    return InputDevices::Current().mouse.Down(button, frame());
}

bool Input::GetMouseButtonUp(int button) {
    return InputDevices::Current().mouse.Up(button, frame());
}

Vector2 Input::mousePosition() {
    return InputDevices::Current().mouse.Position(frame());
}

Vector2 Input::mouseScrollDelta() {
    return InputDevices::Current().mouse.Scroll(frame());
}

namespace {

// A key axis: its negative and positive keys, two of each.
struct KeyAxis {
    std::string_view name;
    std::array<KeyCode, 2> negative;
    std::array<KeyCode, 2> positive;
};

// Each side has two key slots and either one is enough; "UpDown" has a single key per side, so it
// fills both slots with it.
constexpr std::array<KeyAxis, 3> kKeyAxes{{
    {"Horizontal", {KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}},
    {"Vertical", {KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}},
    {"UpDown", {KeyCode::Q, KeyCode::Q}, {KeyCode::E, KeyCode::E}},
}};

bool AnyHeld(const std::array<KeyCode, 2>& keys) {
    return Input::GetKey(keys[0]) || Input::GetKey(keys[1]);
}

}  // namespace

// Key axes jump straight between -1, 0 and 1 with no smoothing. Holding D and the right arrow
// still gives 1 - 0 = 1, and adding A gives 1 - 1 = 0. Names are matched exactly, case included.
float Input::GetAxis(std::string_view name) {
    for (const KeyAxis& axis : kKeyAxes)
        if (axis.name == name)
            return (AnyHeld(axis.positive) ? 1.0f : 0.0f) - (AnyHeld(axis.negative) ? 1.0f : 0.0f);
    const Mouse& mouse = InputDevices::Current().mouse;
    if (name == "Mouse X") return mouse.Delta(frame()).x * Mouse::kAxisUnitsPerPixel;
    if (name == "Mouse Y") return mouse.Delta(frame()).y * Mouse::kAxisUnitsPerPixel;
    // The wheel gets the same pixel factor as motion here, while ReadElement returns the scroll
    // unscaled.
    if (name == "Mouse ScrollWheel") return mouse.Scroll(frame()).y * Mouse::kAxisUnitsPerPixel;
    return 0.0f;
}

std::vector<Touch> Input::touches() {
    return InputDevices::Current().touches.At(frame());
}

CursorLockMode Input::cursorLockState() {
    return InputDevices::Current().mouse.lockState();
}

void Input::SetCursorLockState(CursorLockMode mode) {
    InputDevices::Current().mouse.SetLockState(mode);
}

bool Input::cursorVisible() {
    return InputDevices::Current().mouse.cursorVisible();
}

void Input::SetCursorVisible(bool visible) {
    InputDevices::Current().mouse.SetCursorVisible(visible);
}

}  // namespace engine
