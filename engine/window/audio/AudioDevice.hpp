#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include <SDL2/SDL_audio.h>

#include "engine/audio/MixerSoundBackend.hpp"
#include "engine/audio/SoundMixer.hpp"
#include "engine/audio/SoundSample.hpp"

namespace engine::window {

// The computer's sound output: SDL's audio device pulls float stereo from a mixer on its own thread.
// A callback that takes longer than the block it fills counts as an underrun.
class AudioDevice {
public:
    // Null, with one logged warning, when there is no device to play on.
    static std::unique_ptr<AudioDevice> Open(std::shared_ptr<SoundBank> bank);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // The back end for the sound system, feeding this device's mixer.
    std::shared_ptr<MixerSoundBackend> backend() const { return backend_; }
    const SoundMixer& mixer() const { return *mixer_; }
    int32_t sampleRate() const { return mixer_->sampleRate(); }
    uint64_t underruns() const { return underruns_.load(std::memory_order_relaxed); }

private:
    explicit AudioDevice(std::shared_ptr<SoundBank> bank);
    static void Fill(void* self, Uint8* stream, int bytes);

    std::shared_ptr<SoundBank> bank_;  // the mixer's samples live as long as the bank
    std::shared_ptr<SoundMixer> mixer_;
    std::shared_ptr<MixerSoundBackend> backend_;
    SDL_AudioDeviceID device_ = 0;
    std::atomic<uint64_t> underruns_{0};
};

}  // namespace engine::window
