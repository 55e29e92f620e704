#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Tween.hpp"

// An engine audio source that follows a target and fades in when started and out when stopped.
class AudioSourceFollow : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 2.0f;

    engine::Ref<engine::AudioSource> AudioSource;
    engine::Ref<engine::Transform> assignTarget;

    // Shows the object and fades the volume from 0 to 1 while following the target.
    void OnStart(engine::Transform& target);
    void PlayOneShot(std::shared_ptr<const engine::AudioClip> clip);
    // Stops following, fades the volume from 1 to 0, then hides the object.
    void OnStop();

protected:
    void Update() override;

private:
    // A new fade replaces the running one, so a stop's end never hides a source started since.
    void Fade(float to, std::function<void()> atEnd);

    engine::Tween fade_;
};
