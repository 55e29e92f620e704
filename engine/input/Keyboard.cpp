/*
 * Scans the key table for whole-keyboard questions, starting at index 1 because index 0 is None,
 * which SetKey refuses to set.
 */
#include "engine/input/Keyboard.hpp"

namespace engine {

std::optional<KeyCode> Keyboard::FirstDown(int32_t frame) const {
    for (size_t i = 1; i < keys_.size(); ++i)
        if (keys_[i].Down(frame)) return static_cast<KeyCode>(i);
    return std::nullopt;
}

bool Keyboard::AnyHeld(int32_t frame) const {
    for (size_t i = 1; i < keys_.size(); ++i)
        if (keys_[i].Held(frame)) return true;
    return false;
}

}  // namespace engine
