#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/FrameState.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// Fingers on the screen. A finger shows from the frame after it landed (phase Began) up to the
// frame after it lifted (phase Ended); in between it is Moved in frames with motion, else Stationary.
class Touches {
public:
    void Begin(int32_t fingerId, const Vector2& position, int32_t nowFrame);
    void Move(int32_t fingerId, const Vector2& position, int32_t nowFrame);
    void End(int32_t fingerId, int32_t nowFrame);

    std::vector<Touch> At(int32_t frame) const;

private:
    struct Finger {
        int32_t id = 0;
        FrameValue<Vector2> position;
        FrameSum<Vector2> delta;
        int32_t beganFrame = 0;
        int32_t endedFrame = -1;
    };
    Finger* Active(int32_t fingerId);

    std::vector<Finger> fingers_;
};

}  // namespace engine
