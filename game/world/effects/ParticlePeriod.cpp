/*
 * Adds up frame time in Update and restarts the object when the period is over.
 */
#include "game/world/effects/ParticlePeriod.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"

void ParticlePeriod::Start() {
    // A period set beforehand wins. Otherwise a duration of 3 at speed 1.5 gives 2 seconds; the
    // speed check avoids dividing by zero.
    if (PeriodTime != 0.0f) return;
    if (const auto* system = GetComponent<engine::ParticleSystem>())
        if (system->main().simulationSpeed > 0.0f)
            PeriodTime = system->main().duration / system->main().simulationSpeed;
}

void ParticlePeriod::Update() {
    if (!ParticleActiveNow) {
        ParticleActiveNow = true;
        elapsed_ = 0.0f;
        return;
    }
    elapsed_ += engine::App::Current().time().deltaTime();
    if (elapsed_ < PeriodTime) return;
    // Clearing the flag makes the next Update start counting from 0 again.
    ParticleActiveNow = false;
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}
