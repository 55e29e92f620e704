#pragma once

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/timeline/PlayableDirector.hpp"

// Plays the director's timeline at a set speed, or at the speed a curve gives over its time.
class CutsceneSpeedOverride : public engine::Behaviour {
public:
    engine::Ref<engine::PlayableDirector> playableDirector;
    bool useCurve = false;
    float speed = 1.0f;
    engine::AnimationCurve curve;
    float currentSpeed = 1.0f;

    double currentTime() const { return playableDirector ? playableDirector->time() : 0.0; }
    double duration() const { return playableDirector ? playableDirector->duration() : 0.0; }

protected:
    void Update() override;
};
