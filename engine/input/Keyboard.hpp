#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/FrameState.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

// Keys held, pressed and released per frame, and the characters typed before each frame. Mouse
// keys and None are not keyboard keys: setting them does nothing and they read released.
class Keyboard {
public:
    void SetKey(KeyCode key, bool pressed, int32_t nowFrame) {
        if (IsKeyboardKey(key)) keys_[Index(key)].Set(pressed, nowFrame);
    }
    void AddTyped(std::string_view utf8, int32_t nowFrame) { typed_.Add(std::string(utf8), nowFrame); }

    bool Held(KeyCode key, int32_t frame) const {
        return IsKeyboardKey(key) && keys_[Index(key)].Held(frame);
    }
    bool Down(KeyCode key, int32_t frame) const {
        return IsKeyboardKey(key) && keys_[Index(key)].Down(frame);
    }
    bool Up(KeyCode key, int32_t frame) const { return IsKeyboardKey(key) && keys_[Index(key)].Up(frame); }
    std::string Typed(int32_t frame) const { return typed_.At(frame); }
    // The first key, in key-code order, that went down in `frame`.
    std::optional<KeyCode> FirstDown(int32_t frame) const;
    bool AnyHeld(int32_t frame) const;

    static bool IsKeyboardKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Mouse0; }

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

    std::array<FrameButton, static_cast<size_t>(KeyCode::Mouse0)> keys_{};
    FrameSum<std::string> typed_;
};

}  // namespace engine
