#pragma once

#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

class BaseUIManager;

namespace content {

// The HUD's edge indicators (shark, trader, lost raft, raft fire) and the damage overlay.
void AddHudIndicators(BaseUIManager& ui, engine::SceneObject& hud);
// The death window's buttons and text, the creative offer and settings, and the notifications.
void AddGameInterfaceWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
