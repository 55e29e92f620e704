/*
 * Ties particle effects to the life of their object: one component checks every frame whether the
 * effect is over and destroys the object, the other restarts the effect on enable. The two share
 * no state.
 */
#include "game/utils/components/z_ParticleEffects.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/effects/ParticleSystem.hpp"

void z_AutoDestroyParticleSystemAfterPlaying::Update() {
    // The first update uses the flag up. Without the wait, an effect not yet playing at that point
    // would be destroyed before it was seen.
    if (skipFirstFrame) {
        skipFirstFrame = false;
        return;
    }
    const auto systems = GetComponentsInChildren<engine::ParticleSystem>();
    // none_of is true for an empty list, so an object with no active particle system is destroyed
    // as well.
    if (std::none_of(systems.begin(), systems.end(),
                     [](const engine::ParticleSystem* s) { return s->isPlaying(); }))
        engine::Destroy(gameObject());
}

void z_PlayParticleSystemOnEnable::OnEnable() {
    engine::ParticleSystem* system = GetComponent<engine::ParticleSystem>();
    if (!system) {
        engine::LogError("z_PlayParticleSystemOnEnable: " + gameObject().name() + " has no particle system",
                         this);
        return;
    }
    // Clearing comes first so that particles left from the last run don't mix with the new ones.
    system->Clear();
    system->Play();
}
