#pragma once

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "game/utils/time/z_Timeout.hpp"

// Shakes its object (a camera inside a holder) about the holder's origin for a while, with a
// strength that follows a curve over the shake's duration.
class z_SimpleCameraShake : public engine::Behaviour {
public:
    // The most recently enabled shake; null when none or it went.
    static z_SimpleCameraShake* Instance();

    void Shake() {
        duration.Restart();
        isShaking = true;
    }
    void Shake(float newDuration) {
        duration.Restart(newDuration);
        isShaking = true;
    }
    void StopShake();

    z_Timeout duration;
    float magnitude = 0.0f;
    engine::AnimationCurve magnitudeOverTime;
    bool isShaking = false;

protected:
    void OnEnable() override;
    void Update() override;
};
