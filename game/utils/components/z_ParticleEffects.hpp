#pragma once

#include "engine/core/Component.hpp"

// Destroys its object once none of the particle systems on it and its active descendants plays;
// with `skipFirstFrame` the effect gets its first frame to start.
class z_AutoDestroyParticleSystemAfterPlaying : public engine::Behaviour {
public:
    bool skipFirstFrame = true;

protected:
    void Update() override;
};

// Restarts the particle system of its object from empty each time it is enabled.
class z_PlayParticleSystemOnEnable : public engine::Behaviour {
protected:
    void OnEnable() override;
};
