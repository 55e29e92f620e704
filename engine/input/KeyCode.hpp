/*
 * Numbers the inputs so that one comparison separates keyboard keys from mouse buttons. The order
 * is part of the contract: what lies strictly between None and Mouse0 is a keyboard key, and
 * Mouse0 to Mouse6 form one unbroken run. Keyboard sizes its key table by the value of Mouse0 and
 * indexes it by key code, so a new keyboard key must go before Mouse0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys and mouse buttons, as the direct key reads and the keyboard bindings name them.
enum class KeyCode : int32_t {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Quote,
    Comma,
    Minus,
    Period,
    Slash,
    Semicolon,
    Equals,
    LeftBracket,
    Backslash,
    RightBracket,
    BackQuote,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadEnter,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Mouse0,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,
    Count
};

// "Space", "Left Arrow", "A", "Left Mouse Button".
std::string_view KeyCodeName(KeyCode key);
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

inline bool IsMouseKey(KeyCode key) {
    return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse6;
}
// The distance from Mouse0, so Mouse2 gives 2. It is only meaningful when IsMouseKey(key) is true:
// a keyboard key gives a negative number, and Count gives 7.
inline int MouseButtonOf(KeyCode key) {
    return static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
}

}  // namespace engine
