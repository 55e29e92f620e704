#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/tasks/Routine.hpp"

// Replays the object's particle system every `timer` seconds, for ever.
class ParticleLooper : public engine::Behaviour {
public:
    float timer = 1.0f;

protected:
    void Start() override;

private:
    engine::Routine Loop();

    engine::Ref<engine::ParticleSystem> system_;
};
