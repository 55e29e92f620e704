/*
 * Converts key codes to display names and back through one table indexed by the code's numeric
 * value, so both directions agree.
 */
#include "engine/input/KeyCode.hpp"

#include <array>

namespace engine {
namespace {

// The order must match the KeyCode enumerators, since position is the only link between them. A
// key added in the middle of the enum needs its name at the same place here, or the later names
// shift by one.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames{
    "None",
    "Backspace",
    "Tab",
    "Return",
    "Escape",
    "Space",
    "Delete",
    "Insert",
    "Home",
    "End",
    "Page Up",
    "Page Down",
    "Up Arrow",
    "Down Arrow",
    "Right Arrow",
    "Left Arrow",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "'",
    ",",
    "-",
    ".",
    "/",
    ";",
    "=",
    "[",
    "\\",
    "]",
    "`",
    "Keypad 0",
    "Keypad 1",
    "Keypad 2",
    "Keypad 3",
    "Keypad 4",
    "Keypad 5",
    "Keypad 6",
    "Keypad 7",
    "Keypad 8",
    "Keypad 9",
    "Keypad Enter",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Left Shift",
    "Right Shift",
    "Left Control",
    "Right Control",
    "Left Alt",
    "Right Alt",
    "Left Mouse Button",
    "Right Mouse Button",
    "Mouse Button 3",
    "Mouse Button 4",
    "Mouse Button 5",
    "Mouse Button 6",
    "Mouse Button 7",
};

}  // namespace

// A value outside the table, Count included, reads as "None".
std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

// The match is exact, including case and spaces: "Page Up" is found, "page up" is not. "None"
// returns the code with value 0, not an empty result.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
