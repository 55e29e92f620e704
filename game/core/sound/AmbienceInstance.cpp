/*
 * Creates and releases sound instances owned by a single component, outside the caches of
 * AudioManager, so every Create needs a matching Release from its owner.
 */
#include "game/core/sound/AmbienceInstance.hpp"

#include "engine/audio/SoundSystem.hpp"

namespace ambience {

engine::EventInstance Create(const engine::Guid& eventId) {
    return engine::SoundSystem::Get().CreateInstance(eventId);
}

void Release(engine::EventInstance& instance) {
    if (!instance.isValid()) return;
    instance.Detach();
    instance.Stop(engine::StopMode::AllowFadeout);
    instance.Release();
    instance = {};
}

}  // namespace ambience
