#pragma once

#include "engine/audio/SoundProject.hpp"

namespace engine {
class App;
}

namespace content {

inline constexpr const char* kEffectsBus = "bus:/MAIN FX";

// The game's sound project: every event by path, with its length, loop flag and parameters.
// Interface and music events are 2-D on the master bus; everything else is 3-D on the effects bus.
const engine::SoundProject& GameSoundProject();

// Loads the game's sound project into the sound system of the app, which must be the current one.
void RegisterSoundProject(engine::App& app);

}  // namespace content
