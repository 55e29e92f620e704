#pragma once

#include <array>
#include <optional>

#include "engine/input/FrameState.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// Pointer position in screen pixels (origin bottom left), motion and scrolling per frame, buttons
// 0 (left), 1 (right), 2 (middle) and four more, and the cursor's lock and visibility.
class Mouse {
public:
    static constexpr int kButtons = 7;
    // Motion axes report this many units per pixel of motion.
    static constexpr float kAxisUnitsPerPixel = 0.1f;

    void SetButton(int button, bool pressed, int32_t nowFrame) {
        if (Valid(button)) buttons_[static_cast<size_t>(button)].Set(pressed, nowFrame);
    }
    void MoveTo(const Vector2& position, int32_t nowFrame) {
        delta_.Add(position - position_.latest(), nowFrame);
        position_.Set(position, nowFrame);
    }
    // A new position without motion, as a captured pointer, which reports its motion alone, is
    // placed where the view aims.
    void PlaceAt(const Vector2& position, int32_t nowFrame) { position_.Set(position, nowFrame); }
    void AddScroll(const Vector2& amount, int32_t nowFrame) { scroll_.Add(amount, nowFrame); }
    // Motion without a new position, as a locked cursor reports it.
    void AddMotion(const Vector2& amount, int32_t nowFrame) { delta_.Add(amount, nowFrame); }

    bool Held(int button, int32_t frame) const {
        return Valid(button) && buttons_[static_cast<size_t>(button)].Held(frame);
    }
    bool Down(int button, int32_t frame) const {
        return Valid(button) && buttons_[static_cast<size_t>(button)].Down(frame);
    }
    bool Up(int button, int32_t frame) const {
        return Valid(button) && buttons_[static_cast<size_t>(button)].Up(frame);
    }
    std::optional<int> FirstDown(int32_t frame) const {
        for (int b = 0; b < kButtons; ++b)
            if (Down(b, frame)) return b;
        return std::nullopt;
    }
    Vector2 Position(int32_t frame) const { return position_.At(frame); }
    Vector2 Delta(int32_t frame) const { return delta_.At(frame); }
    Vector2 Scroll(int32_t frame) const { return scroll_.At(frame); }

    CursorLockMode lockState() const { return lockState_; }
    void SetLockState(CursorLockMode mode) { lockState_ = mode; }
    bool cursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

private:
    static bool Valid(int button) { return button >= 0 && button < kButtons; }

    std::array<FrameButton, kButtons> buttons_{};
    FrameValue<Vector2> position_;
    FrameSum<Vector2> delta_;
    FrameSum<Vector2> scroll_;
    CursorLockMode lockState_ = CursorLockMode::None;
    bool cursorVisible_ = true;
};

}  // namespace engine
