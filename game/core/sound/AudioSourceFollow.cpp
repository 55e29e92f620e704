/*
 * Moves an audio source to its target every frame and drives its volume with one tween at a time.
 * OnStart and OnStop both go through Fade, which kills the previous tween before making the next.
 */
#include "game/core/sound/AudioSourceFollow.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tween/Shortcuts.hpp"

void AudioSourceFollow::Update() {
    if (assignTarget) transform().SetPosition(assignTarget->position());
}

void AudioSourceFollow::Fade(float to, std::function<void()> atEnd) {
    fade_.Kill();
    // Without an audio source no tween is made and atEnd is not called.
    if (!AudioSource) return;
    fade_ = engine::DOFade(*AudioSource, to, kFadeSeconds);
    fade_.OnComplete(std::move(atEnd));
}

void AudioSourceFollow::OnStart(engine::Transform& target) {
    gameObject().SetActive(true);
    assignTarget = target;
    if (AudioSource) AudioSource->SetVolume(0.0f);
    // The callbacks hold a Ref and test it, not a raw this, because the tween may finish after the
    // component is gone.
    engine::Ref<AudioSourceFollow> self(*this);
    Fade(1.0f, [self] {
        if (self && self->AudioSource) self->AudioSource->SetVolume(1.0f);
    });
    fade_.OnStart([self] {
        if (self) self->gameObject().SetActive(true);
    });
}

void AudioSourceFollow::PlayOneShot(std::shared_ptr<const engine::AudioClip> clip) {
    if (AudioSource) AudioSource->PlayOneShot(std::move(clip));
}

void AudioSourceFollow::OnStop() {
    // With the target cleared, the sound fades out at its last position.
    assignTarget.Reset();
    if (AudioSource) AudioSource->SetVolume(1.0f);
    engine::Ref<AudioSourceFollow> self(*this);
    Fade(0.0f, [self] {
        if (!self) return;
        if (self->AudioSource) self->AudioSource->SetVolume(0.0f);
        self->gameObject().SetActive(false);
    });
}
