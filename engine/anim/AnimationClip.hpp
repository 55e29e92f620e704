#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A call of the method named `functionName` on the animator's object when playback passes `time`.
struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName{};
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
    std::string stringParameter{};
};

// What a state plays. Only the timing matters headless: the pose itself is not sampled.
struct AnimationClip {
    std::string name{};
    float frameRate = 30.0f;
    float length = 1.0f;  // seconds
    bool isLooping = false;
    std::vector<AnimationEvent> events{};
};

}  // namespace engine
