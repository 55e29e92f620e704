#pragma once

#include <cstdint>

namespace engine {

// Device state seen frame by frame: a change made while frame N runs (or between frames N and N+1)
// shows from frame N+1 on, so every reader of one frame sees the same state.
template <class T>
class FrameValue {
public:
    void Set(const T& value, int32_t nowFrame) {
        const int32_t next = nowFrame + 1;
        if (changeFrame_ != next) {
            before_ = after_;
            changeFrame_ = next;
        }
        after_ = value;
    }
    const T& At(int32_t frame) const { return frame >= changeFrame_ ? after_ : before_; }
    // The value every later frame will see.
    const T& latest() const { return after_; }

private:
    T before_{};
    T after_{};
    int32_t changeFrame_ = 0;
};

// A pressable control: held from the frame after the press, with one-frame down and up edges. A
// press and a release between two frames give both edges in the next frame, held false.
class FrameButton {
public:
    void Set(bool pressed, int32_t nowFrame) {
        if (pressed == held_.latest()) return;
        held_.Set(pressed, nowFrame);
        (pressed ? downFrame_ : upFrame_) = nowFrame + 1;
    }
    bool Held(int32_t frame) const { return held_.At(frame); }
    bool Down(int32_t frame) const { return downFrame_ == frame; }
    bool Up(int32_t frame) const { return upFrame_ == frame; }

private:
    FrameValue<bool> held_;
    int32_t downFrame_ = -1;
    int32_t upFrame_ = -1;
};

// Amounts gathered between two frames (pointer motion, scrolling, typed text), reported during the
// next frame only.
template <class T>
class FrameSum {
public:
    void Add(const T& amount, int32_t nowFrame) {
        if (frame_ != nowFrame + 1) {
            sum_ = T{};
            frame_ = nowFrame + 1;
        }
        sum_ += amount;
    }
    T At(int32_t frame) const { return frame == frame_ ? sum_ : T{}; }

private:
    T sum_{};
    int32_t frame_ = -1;
};

}  // namespace engine
