#pragma once

#include "engine/core/App.hpp"

namespace engine_clock {

// Seconds of the engine's clock since start.
inline float Now() {
    return engine::App::Current().time().time();
}

}  // namespace engine_clock
