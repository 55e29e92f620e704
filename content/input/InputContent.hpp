#pragma once

#include "engine/input/InputMapData.hpp"

namespace engine {
class App;
}

namespace content {

// The hardware type id under which the glyphs of a standard-layout gamepad are authored.
inline constexpr const char* kStandardGamepadGuid = "03000000-5e04-0000-8e02-000000000000";

// The game's mapping configuration: its actions, the map and action categories and the default
// keyboard, mouse and gamepad maps.
engine::InputConfig GameInputConfig();
// Configures the app's mapping layer with it, with the binding store over the preferences (loaded
// now), and the controller glyphs.
void RegisterInput(engine::App& app);

}  // namespace content
