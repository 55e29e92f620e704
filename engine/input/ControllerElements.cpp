/*
 * Gives each control of a keyboard, mouse or joystick a number within its controller type, and
 * turns that number into a name, a kind or a live reading. The numbering is the shared contract:
 * on a mouse or joystick the axes come first and the buttons follow, so lookups, reads and tap
 * checks subtract the axis count to reach a button. FirstActiveElement joins them, walking the ids
 * upward and comparing two neighbouring frames.
 */
#include "engine/input/ControllerElements.hpp"

#include <array>
#include <cmath>

#include "engine/input/Input.hpp"

namespace engine {
namespace {

constexpr float kActiveThreshold = 0.5f;
constexpr int32_t kMouseAxes = 3;
constexpr int32_t kGamepadAxes = static_cast<int32_t>(GamepadAxis::Count);
constexpr int32_t kGamepadButtons = static_cast<int32_t>(GamepadButton::Count);

constexpr std::array<std::string_view, kMouseAxes> kMouseAxisNames{"Mouse Horizontal", "Mouse Vertical",
                                                                   "Mouse Wheel"};
// Indexed by element id, so the order must match GamepadAxis, whose values ReadElement casts the
// same ids to.
constexpr std::array<std::string_view, kGamepadAxes> kGamepadAxisNames{
    "Left Stick X", "Left Stick Y", "Right Stick X", "Right Stick Y", "Left Trigger", "Right Trigger"};
// Indexed by id minus the six axes and matched to GamepadButton's order: joystick id 10 is index
// 4, "Left Shoulder".
constexpr std::array<std::string_view, kGamepadButtons> kGamepadButtonNames{
    "Action Bottom",  "Action Right", "Action Left", "Action Top",        "Left Shoulder",
    "Right Shoulder", "Back",         "Start",       "Left Stick Button", "Right Stick Button",
    "D-Pad Up",       "D-Pad Down",   "D-Pad Left",  "D-Pad Right"};

int32_t ElementCount(ControllerType type) {
    switch (type) {
        case ControllerType::Keyboard:
            // Key codes from Mouse0 up belong to the mouse, so keyboard ids end just below it.
            return static_cast<int32_t>(KeyCode::Mouse0);
        case ControllerType::Mouse:
            return kMouseAxes + Mouse::kButtons;
        case ControllerType::Joystick:
            return kGamepadAxes + kGamepadButtons;
    }
    return 0;
}

}  // namespace

std::optional<ControllerElement> FindElement(ControllerType type, int32_t id) {
    if (id < 0 || id >= ElementCount(type)) return std::nullopt;
    const auto index = static_cast<size_t>(id);
    switch (type) {
        case ControllerType::Keyboard:
            // Key code 0 is inside the range but is not offered, so callers walking the ids must
            // expect a gap.
            if (id == 0) return std::nullopt;
            return ControllerElement{id, KeyCodeName(static_cast<KeyCode>(id)), ElementType::Button};
        case ControllerType::Mouse:
            if (id < kMouseAxes) return ControllerElement{id, kMouseAxisNames[index], ElementType::Axis};
            // Id 3, the first after the three axes, becomes Mouse0 + 3 - 3, that is Mouse0 itself.
            return ControllerElement{
                id,
                KeyCodeName(static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + id - kMouseAxes)),
                ElementType::Button};
        case ControllerType::Joystick:
            if (id < kGamepadAxes) return ControllerElement{id, kGamepadAxisNames[index], ElementType::Axis};
            return ControllerElement{id, kGamepadButtonNames[index - kGamepadAxes], ElementType::Button};
    }
    return std::nullopt;
}

std::optional<ControllerElement> FindElement(ControllerType type, std::string_view name) {
    // Names must match exactly, letter case included; should two ids share a name, the lower one
    // wins.
    for (int32_t id = 0; id < ElementCount(type); ++id)
        if (const auto element = FindElement(type, id); element && element->name == name) return element;
    return std::nullopt;
}

float ReadElement(const InputDevices& devices, ControllerType type, int32_t controllerId, int32_t id,
                  int32_t frame) {
    switch (type) {
        case ControllerType::Keyboard:
            return devices.keyboard.Held(static_cast<KeyCode>(id), frame) ? 1.0f : 0.0f;
        case ControllerType::Mouse:
            if (id == 0) return devices.mouse.Delta(frame).x * Mouse::kAxisUnitsPerPixel;
            if (id == 1) return devices.mouse.Delta(frame).y * Mouse::kAxisUnitsPerPixel;
            if (id == 2) return devices.mouse.Scroll(frame).y;
            return devices.mouse.Held(id - kMouseAxes, frame) ? 1.0f : 0.0f;
        case ControllerType::Joystick: {
            const Gamepad* pad = devices.gamepads.Find(controllerId);
            // A pad stays in the list after it disconnects and may keep its last values, so the
            // flag is tested to stop a held stick or button from reading on.
            if (!pad || !pad->connected || id < 0 || id >= ElementCount(type)) return 0.0f;
            if (id < kGamepadAxes) return pad->axis(static_cast<GamepadAxis>(id)).At(frame);
            return pad->button(static_cast<GamepadButton>(id - kGamepadAxes)).Held(frame) ? 1.0f : 0.0f;
        }
    }
    return 0.0f;
}

bool TappedElement(const InputDevices& devices, ControllerType type, int32_t controllerId, int32_t id,
                   int32_t frame) {
    switch (type) {
        case ControllerType::Keyboard: {
            const auto key = static_cast<KeyCode>(id);
            return devices.keyboard.Down(key, frame) && devices.keyboard.Up(key, frame);
        }
        case ControllerType::Mouse:
            return id >= kMouseAxes && devices.mouse.Down(id - kMouseAxes, frame) &&
                   devices.mouse.Up(id - kMouseAxes, frame);
        case ControllerType::Joystick: {
            const Gamepad* pad = devices.gamepads.Find(controllerId);
            if (!pad || id < kGamepadAxes || id >= ElementCount(type)) return false;
            const FrameButton& button = pad->button(static_cast<GamepadButton>(id - kGamepadAxes));
            // Both edges can share a frame in which Held never turns true, so ReadElement alone
            // would miss the tap. A release and new press between two frames passes this test too.
            return button.Down(frame) && button.Up(frame);
        }
    }
    return false;
}

std::optional<ElementActivity> FirstActiveElement(const InputDevices& devices, ControllerType type,
                                                  int32_t controllerId, int32_t frame, bool skipMouseX,
                                                  bool skipMouseY) {
    for (int32_t id = 0; id < ElementCount(type); ++id) {
        const auto element = FindElement(type, id);
        if (!element) continue;
        if (type == ControllerType::Mouse && ((id == 0 && skipMouseX) || (id == 1 && skipMouseY))) continue;
        const float now = ReadElement(devices, type, controllerId, id, frame);
        // The last frame's value makes this an edge test: 0.3 then 0.7 counts, 0.7 then 0.9 does
        // not, and neither does a swing from -0.8 to 0.8.
        const float before = ReadElement(devices, type, controllerId, id, frame - 1);
        const bool tapped = TappedElement(devices, type, controllerId, id, frame);
        const bool active = std::abs(now) > kActiveThreshold && std::abs(before) <= kActiveThreshold;
        if (active || tapped) return ElementActivity{*element, now < 0.0f ? -1.0f : 1.0f};
    }
    return std::nullopt;
}

}  // namespace engine
