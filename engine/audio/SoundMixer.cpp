/*
 * Turns queued voice commands into blocks of stereo sound. Render first applies the waiting
 * commands to the voice slots, then adds every slot that holds a sample into the block and clips
 * the sum. A null sample marks a free slot, which is how both a Stop and a finished one-shot end a
 * voice. Position, gains and filter memory stay in the slot between blocks, so one block continues
 * where the last ended.
 */
#include "engine/audio/SoundMixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.2831853f;

float LowpassCoefficient(float cutoffHz, int32_t sampleRate) {
    if (cutoffHz <= 0.0f) return 1.0f;
    // One-pole smoothing factor: 1000 Hz at a rate of 48000 gives 1 - exp(-0.131), about 0.12, so
    // the output moves 12% of the way to the input per frame.
    return std::clamp(1.0f - std::exp(-kTwoPi * cutoffHz / static_cast<float>(sampleRate)), 0.0f, 1.0f);
}

}  // namespace

void SoundMixer::Apply(const VoiceCommand& command) {
    if (command.slot >= kMaxVoices) return;
    Voice& voice = voices_[command.slot];
    switch (command.type) {
        case VoiceCommand::Type::Start:
            // Clears the filter memory and position left by the slot's previous voice.
            voice = Voice{};
            voice.sample = command.sample;
            voice.position = command.startFrame;
            // A new voice starts at its gain at once, so its attack is not smeared.
            voice.left = command.left;
            voice.right = command.right;
            // Start shares the Update settings, which makes the targets equal the gains just set,
            // so the first block has no ramp.
            [[fallthrough]];
        case VoiceCommand::Type::Update:
            voice.targetLeft = command.left;
            voice.targetRight = command.right;
            voice.pitch = command.pitch;
            voice.lowpass = LowpassCoefficient(command.cutoffHz, sampleRate_);
            break;
        case VoiceCommand::Type::Stop:
            voice.sample = nullptr;
            break;
    }
}

bool SoundMixer::MixVoice(Voice& voice, std::span<float> stereo) const {
    const SoundSample& sample = *voice.sample;
    const std::vector<float>& data = sample.frames;
    const size_t length = data.size();
    // Interpolation reads two neighbouring frames, and a single frame would make end 0, the
    // divisor of the fmod below.
    if (length < 2) return false;
    const size_t frames = stereo.size() / 2;
    // Source frames per output frame: a 24000 Hz sample at pitch 1 on a 48000 Hz device advances
    // by 0.5.
    const double step = static_cast<double>(voice.pitch) * sample.sampleRate / sampleRate_;
    const float stepLeft = (voice.targetLeft - voice.left) / static_cast<float>(frames);
    const float stepRight = (voice.targetRight - voice.right) / static_cast<float>(frames);
    const double end = static_cast<double>(length - 1);
    double position = voice.position;
    float left = voice.left, right = voice.right, filtered = voice.filtered;
    bool playing = true;
    for (size_t i = 0; i < frames; ++i) {
        if (position >= end) {
            if (!sample.loop) {
                playing = false;
                break;
            }
            // The loop period is length - 1 frames and the overshoot is kept: with 5 frames end is
            // 4, and position 4.5 becomes 0.5.
            position = std::fmod(position, end);
        }
        // Position is below end here, so index + 1 is at most the last frame.
        const size_t index = static_cast<size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        const float value = data[index] + (data[index + 1] - data[index]) * fraction;
        filtered += voice.lowpass * (value - filtered);
        left += stepLeft;
        right += stepRight;
        stereo[2 * i] += filtered * left;
        stereo[2 * i + 1] += filtered * right;
        position += step;
    }
    voice.position = position;
    // Set to the exact targets so rounding from the repeated steps does not build up over blocks.
    voice.left = voice.targetLeft;
    voice.right = voice.targetRight;
    voice.filtered = filtered;
    return playing;
}

void SoundMixer::Render(std::span<float> stereo) {
    while (const auto command = queue_.Pop()) Apply(*command);
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    int active = 0;
    for (Voice& voice : voices_) {
        if (!voice.sample) continue;
        if (MixVoice(voice, stereo)) {
            ++active;
        } else {
            voice.sample = nullptr;
        }
    }
    for (float& value : stereo) value = std::clamp(value, -1.0f, 1.0f);
    framesRendered_.fetch_add(stereo.size() / 2, std::memory_order_relaxed);
    activeVoices_.store(active, std::memory_order_relaxed);
}

}  // namespace engine
