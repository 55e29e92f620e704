#pragma once

#include <string>

namespace engine {

// A sound file of the engine's own audio, known by name and length.
struct AudioClip {
    std::string name{};
    float length = 0.0f;  // seconds
};

}  // namespace engine
