#pragma once

#include "engine/core/SceneObject.hpp"

class BaseUIManager;

namespace content {

// The stat bars in the top left corner of the HUD (health with its poisoned overlay, food, water,
// stamina) and the level bar under them; the playing HUD's buttons for the inventory and crafting.
void AddStatBars(BaseUIManager& ui, engine::SceneObject& hud);

}  // namespace content
