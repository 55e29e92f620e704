/*
 * Switches the assigned dust object on and off; with none assigned, both calls do nothing.
 */
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

// The dust a land animal raises while running.
class ParticlesAnimalRunning : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _particles;

    void StartParticle() { Show(true); }
    void StopParticle() { Show(false); }

private:
    void Show(bool shown) {
        if (_particles) _particles->SetActive(shown);
    }
};
