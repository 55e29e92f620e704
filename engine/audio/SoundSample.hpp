#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What an event parameter changes in a playing sound.
enum class SoundControl { Volume, Cutoff, Pitch };

// A parameter's value from `minimum` to `maximum` moves the control from `atMinimum` to `atMaximum`
// (a factor on volume or pitch, a low-pass cut-off in Hz).
struct SoundParameterEffect {
    std::string parameter{};
    SoundControl control = SoundControl::Volume;
    float minimum = 0.0f;
    float maximum = 1.0f;
    float atMinimum = 1.0f;
    float atMaximum = 1.0f;
};

// Mono frames of one sound at a sample rate, and how the mixer plays them.
struct SoundSample {
    std::vector<float> frames{};
    int32_t sampleRate = 48000;
    bool loop = false;
    float minDistance = 1.0f;   // metres at full volume
    float maxDistance = 40.0f;  // metres beyond which it is silent
    float pitchSpread = 0.0f;   // each play is tuned by up to this fraction either way
    std::vector<SoundParameterEffect> effects{};
};

// Where the mixer's sounds come from, by event path or clip name; null for a name it does not know.
class SoundBank {
public:
    virtual ~SoundBank() = default;
    virtual std::shared_ptr<const SoundSample> Find(std::string_view name, int32_t sampleRate) = 0;
};

}  // namespace engine
