#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/SoundBackend.hpp"
#include "engine/audio/SoundMixer.hpp"
#include "engine/audio/SoundSample.hpp"

namespace engine {

// Plays the sound system's mix through a mixer. A voice starts in the mixer as soon as it is
// started, taking a free slot or the quietest one's; each frame the audible voices keep or get
// slots (the quietest go without when there are more than slots), and their stereo gains, pitch and
// low-pass follow the nearest listener and their parameters. Names the bank does not know are warned
// about once and play nothing.
class MixerSoundBackend final : public SoundBackend {
public:
    MixerSoundBackend(std::shared_ptr<SoundMixer> mixer, std::shared_ptr<SoundBank> bank);

    // Where the ears are when it gives a place, else the sound system's listeners.
    using Ears = std::function<std::optional<Attributes3D>()>;
    void SetEars(Ears ears) { ears_ = std::move(ears); }

    void Started(const SoundVoice& voice) override;
    void Mixed(const SoundMix& mix) override;

    // Voices holding a slot after the last frame.
    int playingVoices() const;
    // Frames whose commands found the mixer's queue full and waited for the next frame.
    uint64_t deferredFrames() const { return deferredFrames_; }

private:
    struct Slot {
        uint64_t id = 0;
        bool used = false;
        bool loop = false;
        float loudness = 0.0f;
    };
    struct Candidate {
        uint64_t id = 0;
        const SoundSample* sample = nullptr;
        bool loop = false;
        double startFrame = 0.0;
        VoiceCommand settings;
        float loudness = 0.0f;
    };

    const SoundSample* SampleFor(const std::string& name);
    Candidate Prepare(const SoundVoice& voice, const SoundSample& sample,
                      const std::vector<Attributes3D>& listeners) const;
    void Choose();
    void Reconcile();

    std::shared_ptr<SoundMixer> mixer_;
    std::shared_ptr<SoundBank> bank_;
    Ears ears_;
    std::vector<Attributes3D> listeners_;
    std::set<std::string, std::less<>> unknown_;
    std::unordered_set<uint64_t> restarts_;  // started since the last frame, not yet in the mixer
    std::unordered_set<uint64_t> heard_;     // in the last mix
    std::unordered_set<uint64_t> dropped_;   // one-shots that lost out to louder voices
    std::array<Slot, SoundMixer::kMaxVoices> slots_{};
    std::vector<Candidate> candidates_;
    std::vector<VoiceCommand> batch_;
    uint64_t deferredFrames_ = 0;
};

}  // namespace engine
