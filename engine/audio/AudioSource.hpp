#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/SoundBackend.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// An engine audio source: plays clips where its object is, so it follows the object. Its
// volume (0 to 1) and the listener's volume scale everything it plays.
class AudioSource : public Behaviour {
public:
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Plays the clip once over whatever already plays; a disabled source plays nothing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop() { playing_.clear(); }
    bool isPlaying() const { return !playing_.empty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SoundSystem;

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        float remaining = 0.0f;
        uint64_t voiceId = 0;
    };

    SoundVoice VoiceOf(const OneShot& shot) const;
    void Advance(float deltaSeconds);
    void AddVoices(std::vector<SoundVoice>& voices) const;

    std::vector<OneShot> playing_;
    float volume_ = 1.0f;
};

// The engine listener's volume over every audio source (the sound system's own events are
// governed by its buses).
struct AudioListener {
    static float volume();
    static void SetVolume(float volume);
};

}  // namespace engine
