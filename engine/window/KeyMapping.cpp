/*
 * Translates SDL's keys, mouse buttons, gamepad buttons and gamepad axes into the engine's own
 * values. The four functions are independent and keep no state besides constant tables. Input
 * without a counterpart comes back as KeyCode::None or an empty optional, so callers can pass on
 * whatever SDL reports.
 */
#include "engine/window/KeyMapping.hpp"

#include <unordered_map>
#include <utility>

namespace engine::window {

KeyCode KeyFromSdl(SDL_Keycode key) {
    // The four ranges are mapped by offset: SDLK_c lies 2 after SDLK_a and so gives KeyCode::A +
    // 2. This holds only while the KeyCode values of each run stay consecutive and in the same
    // order as SDL's.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    // Starts at 1 because SDL places keypad 0 after keypad 9; that key is in the table below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
    // Built once, on the first call that gets past the ranges. A key missing from the ranges and
    // from this table, such as F13 or keypad plus, gives None.
    static const std::unordered_map<SDL_Keycode, KeyCode> kOthers = {
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_QUOTE, KeyCode::Quote},
        {SDLK_COMMA, KeyCode::Comma},
        {SDLK_MINUS, KeyCode::Minus},
        {SDLK_PERIOD, KeyCode::Period},
        {SDLK_SLASH, KeyCode::Slash},
        {SDLK_SEMICOLON, KeyCode::Semicolon},
        {SDLK_EQUALS, KeyCode::Equals},
        {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
        {SDLK_BACKSLASH, KeyCode::Backslash},
        {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
        {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
    };
    const auto found = kOthers.find(key);
    return found == kOthers.end() ? KeyCode::None : found->second;
}

// SDL numbers the buttons left 1, middle 2, right 3, while here right is 1 and middle is 2.
// Subtracting one would swap those two, so each button is named.
std::optional<int> MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return std::nullopt;
    }
}

// Face buttons are mapped by their place on the pad, so SDL's A becomes South whatever is printed
// on it. Buttons not listed, such as the guide button, give no value.
std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 button) {
    static const std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
        {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
        {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DPadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DPadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DPadRight},
    };
    for (const auto& [sdl, ours] : kButtons)
        if (sdl == button) return ours;
    return std::nullopt;
}

// Translates just the axis's identity; scaling and direction of its readings are left to the
// caller. SDL's invalid axis, -1, arrives as 255 in a Uint8 and falls to the default.
std::optional<GamepadAxis> GamepadAxisFromSdl(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftStickX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftStickY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightStickX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightStickY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace engine::window
