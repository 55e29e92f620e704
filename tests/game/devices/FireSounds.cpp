/*
 * Counts how often a named sound event has started in an app, by giving the app's sound system a
 * backend that records the voices it starts.
 */
#include "tests/game/devices/FireSounds.hpp"

#include <algorithm>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace devices_test {

SoundListener::SoundListener(engine::App& app) {
    content::RegisterSoundProject(app);
    // The backend is in place before the audio components are added and stepped, so sounds they
    // start are recorded too.
    engine::SoundSystem::Get().SetBackend(backend_);
    engine::SceneObject& object = engine::SceneObject::Create("Sound");
    object.AddComponent<SettingsGameManager>();
    object.AddComponent<AudioManager>();
    app.Step();
}

// Compares whole names, so part of a path matches nothing and gives 0.
int SoundListener::Started(std::string_view path) const {
    return static_cast<int>(
        std::count_if(backend_->started.begin(), backend_->started.end(),
                      [path](const engine::SoundVoice& voice) { return voice.name == path; }));
}

}  // namespace devices_test
