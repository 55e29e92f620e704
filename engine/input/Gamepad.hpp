#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/input/FrameState.hpp"

namespace engine {

enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};
enum class GamepadAxis { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger, Count };

// One game controller: its id (unique for the app's life), product name and hardware type id (a
// GUID shared by every controller of the same model), buttons and axes in -1..1 (triggers 0..1).
struct Gamepad {
    int32_t id = 0;
    std::string name;
    std::string hardwareTypeGuid;
    bool connected = true;
    std::array<FrameButton, static_cast<size_t>(GamepadButton::Count)> buttons{};
    std::array<FrameValue<float>, static_cast<size_t>(GamepadAxis::Count)> axes{};

    FrameButton& button(GamepadButton b) { return buttons[static_cast<size_t>(b)]; }
    const FrameButton& button(GamepadButton b) const { return buttons[static_cast<size_t>(b)]; }
    FrameValue<float>& axis(GamepadAxis a) { return axes[static_cast<size_t>(a)]; }
    const FrameValue<float>& axis(GamepadAxis a) const { return axes[static_cast<size_t>(a)]; }
};

// The gamepads seen so far, connected or not, in connection order.
class Gamepads {
public:
    int32_t Connect(std::string name, std::string hardwareTypeGuid);
    void Disconnect(int32_t id);

    Gamepad* Find(int32_t id);
    const Gamepad* Find(int32_t id) const;
    std::vector<const Gamepad*> Connected() const;
    const std::vector<Gamepad>& all() const { return pads_; }

    Event<const Gamepad&>& connectedEvent() { return connected_; }
    Event<const Gamepad&>& disconnectedEvent() { return disconnected_; }

private:
    std::vector<Gamepad> pads_;
    int32_t lastId_ = -1;
    Event<const Gamepad&> connected_;
    Event<const Gamepad&> disconnected_;
};

}  // namespace engine
