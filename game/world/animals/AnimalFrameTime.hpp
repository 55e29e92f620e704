#pragma once

#include "engine/core/App.hpp"

namespace animal_frame {

// How fast an eased value closes its gap to the goal, per second.
inline constexpr float kEasePerSecond = 10.0f;

// Seconds of the last frame.
inline float FrameTime() {
    return engine::App::Current().time().deltaTime();
}

}  // namespace animal_frame
