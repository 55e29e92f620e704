/*
 * Keeps a list of one-shots per source, each with its own countdown. PlayOneShot adds an entry and
 * announces it to the sound system, Advance counts the entries down, and AddVoices describes the
 * remaining ones. Enabling and disabling enters the source in the system's list and takes it out
 * again.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/SoundSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        LogWarning("PlayOneShot was called without a clip", this);
        return;
    }
    if (!isActiveAndEnabled()) {
        LogWarning("A disabled audio source cannot play '" + clip->name + "'", this);
        return;
    }
    playing_.push_back({clip, volumeScale, clip->length, SoundSystem::Get().NewVoiceId()});
    SoundSystem::Get().Announce(VoiceOf(playing_.back()));
}

void AudioSource::OnEnable() {
    SoundSystem::Get().sources_.Add(*this);
}

void AudioSource::OnDisable() {
    SoundSystem::Get().sources_.Remove(*this);
    Stop();
}

SoundVoice AudioSource::VoiceOf(const OneShot& shot) const {
    // Volumes are multiplied each time a voice is described, so a later change of the source's or
    // listener's volume also reaches clips already playing.
    SoundVoice voice{SoundVoice::Kind::Source, shot.clip->name, transform().position(),
                     volume_ * shot.volumeScale * SoundSystem::Get().listenerVolume()};
    voice.id = shot.voiceId;
    // A 2 second clip with 0.5 left is at (2 - 0.5) * 1000 = 1500 ms.
    voice.positionMs = static_cast<double>(shot.clip->length - shot.remaining) * 1000.0;
    return voice;
}

void AudioSource::Advance(float deltaSeconds) {
    for (OneShot& shot : playing_) shot.remaining -= deltaSeconds;
    std::erase_if(playing_, [](const OneShot& shot) { return shot.remaining <= 0.0f; });
}

void AudioSource::AddVoices(std::vector<SoundVoice>& voices) const {
    for (const OneShot& shot : playing_) voices.push_back(VoiceOf(shot));
}

float AudioListener::volume() {
    return SoundSystem::Get().listenerVolume();
}

void AudioListener::SetVolume(float volume) {
    SoundSystem::Get().SetListenerVolume(volume);
}

}  // namespace engine
