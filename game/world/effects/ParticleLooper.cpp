/*
 * Waits `timer` seconds before each play, the first included; without a particle system no routine
 * starts.
 */
#include "game/world/effects/ParticleLooper.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"

void ParticleLooper::Start() {
    system_ = GetComponent<engine::ParticleSystem>();
    if (system_) StartRoutine(Loop());
}

engine::Routine ParticleLooper::Loop() {
    while (true) {
        // Read anew each round, so a changed `timer` counts from the next wait.
        co_await engine::WaitForSeconds(timer);
        if (system_) system_->Play();
    }
}
