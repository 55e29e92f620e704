#pragma once

#include "engine/core/Component.hpp"

// Restarts the object's effects every `PeriodTime` seconds by switching the object off and on;
// a period of 0 takes the particle system's duration at its simulation speed.
class ParticlePeriod : public engine::Behaviour {
public:
    float PeriodTime = 0.0f;
    bool ParticleActiveNow = false;

protected:
    void Start() override;
    void Update() override;

private:
    float elapsed_ = 0.0f;
};
