#pragma once

#include "engine/core/SceneObject.hpp"

namespace content {

// The HUD's environment line: the storage name, the time of day and the smelter's recipes, near
// the top of the screen, each hidden until a device shows it.
void AddEnvironmentTexts(engine::SceneObject& hud);

}  // namespace content
