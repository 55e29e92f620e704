#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "engine/audio/CommandQueue.hpp"
#include "engine/audio/SoundSample.hpp"

namespace engine {

// What the main thread tells the mixer about one voice slot.
struct VoiceCommand {
    enum class Type : uint8_t { Start, Update, Stop };
    Type type = Type::Update;
    uint16_t slot = 0;
    const SoundSample* sample = nullptr;  // Start: kept alive by whoever owns the bank
    double startFrame = 0.0;              // Start: where in the sample to begin
    float left = 0.0f;
    float right = 0.0f;
    float pitch = 1.0f;
    float cutoffHz = 0.0f;  // 0: no low-pass
};

// Mixes voices into interleaved float stereo at the device's rate. Commands come through a lock-free
// queue; Render, on the audio thread, neither blocks nor allocates.
class SoundMixer {
public:
    static constexpr int kMaxVoices = 64;
    static constexpr size_t kQueueCapacity = 4096;

    explicit SoundMixer(int32_t sampleRate) : sampleRate_(sampleRate) {}

    int32_t sampleRate() const { return sampleRate_; }

    // Main thread: all the commands or, when the queue lacks room, none.
    bool Push(std::span<const VoiceCommand> commands) { return queue_.PushAll(commands); }

    // Audio thread: the next `frames` stereo frames.
    void Render(std::span<float> stereo);

    // Read from any thread.
    uint64_t framesRendered() const { return framesRendered_.load(std::memory_order_relaxed); }
    int activeVoices() const { return activeVoices_.load(std::memory_order_relaxed); }

private:
    struct Voice {
        const SoundSample* sample = nullptr;
        double position = 0.0;
        float left = 0.0f, right = 0.0f;              // gains heard now
        float targetLeft = 0.0f, targetRight = 0.0f;  // reached by the end of the block
        float pitch = 1.0f;
        float lowpass = 1.0f;  // one-pole coefficient; 1 passes everything
        float filtered = 0.0f;
    };

    void Apply(const VoiceCommand& command);
    // False once a one-shot has played to its end.
    bool MixVoice(Voice& voice, std::span<float> stereo) const;

    int32_t sampleRate_;
    CommandQueue<VoiceCommand, kQueueCapacity> queue_;
    std::array<Voice, kMaxVoices> voices_{};
    std::atomic<uint64_t> framesRendered_{0};
    std::atomic<int> activeVoices_{0};
};

}  // namespace engine
