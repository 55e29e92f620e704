/*
 * Opens SDL's default output and lets its audio thread pull blocks from a mixer through Fill. Open
 * builds the mixer and back end while the device is still paused, because Fill uses the mixer
 * without checking for null. Destruction closes the device first, so no callback can outlast the
 * mixer.
 */
#include "engine/window/audio/AudioDevice.hpp"

#include <chrono>
#include <optional>
#include <span>
#include <string>

#include <SDL2/SDL.h>

#include "engine/audio/Attributes3D.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/window/audio/AlsaMessages.hpp"

namespace engine::window {
namespace {

constexpr int kPreferredRate = 48000;
// At 48000 Hz a block of 512 frames lasts about 10.7 ms.
constexpr Uint16 kBlockFrames = 512;

// The player hears from the camera that draws the screen.
std::optional<Attributes3D> MainCameraEars() {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return To3DAttributes(camera->transform());
}

void WarnSilent() {
    LogWarning(std::string("Sound: no audio output (") + SDL_GetError() + "); the game runs silent");
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(std::shared_ptr<SoundBank> bank) {
    QuietAlsaLibraryMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WarnSilent();
        return nullptr;
    }
    // The callback is set once the object exists; the device starts paused until then.
    std::unique_ptr<AudioDevice> device(new AudioDevice(std::move(bank)));
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBlockFrames;
    wanted.callback = &AudioDevice::Fill;
    // A raw pointer to the object itself, which stays put when the unique_ptr is returned.
    wanted.userdata = device.get();
    SDL_AudioSpec got{};
    // Only the rate may differ from the request; SDL converts the rest, so Fill can count on float
    // stereo.
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    // device_ is still 0, so the destructor returns early and the subsystem has to be quit here.
    if (id == 0) {
        WarnSilent();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->device_ = id;
    // Uses the rate the device gave, not the preferred one, or the pitch would be off.
    device->mixer_ = std::make_shared<SoundMixer>(got.freq);
    device->backend_ = std::make_shared<MixerSoundBackend>(device->mixer_, device->bank_);
    device->backend_->SetEars(&MainCameraEars);
    LogInfo("Sound: " + std::string(SDL_GetCurrentAudioDriver()) + " output at " + std::to_string(got.freq) +
            " Hz");
    SDL_PauseAudioDevice(id, 0);
    return device;
}

AudioDevice::AudioDevice(std::shared_ptr<SoundBank> bank) : bank_(std::move(bank)) {}

AudioDevice::~AudioDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<AudioDevice*>(self);
    const auto start = std::chrono::steady_clock::now();
    const std::span<float> out(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    device.mixer_->Render(out);
    // Half the samples are frames: 4096 bytes are 1024 floats, 512 frames, or about 0.0107 s at
    // 48000 Hz.
    const double budget = static_cast<double>(out.size() / 2) / device.mixer_->sampleRate();
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > budget)
        device.underruns_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::window
