#pragma once

#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
class App;
}

class BaseUIManager;

namespace content {

// The share window's picture slot, the browser's raft entry, thumbnail and carousel dot.
void RegisterShareRaftTemplates(engine::App& app);
// The share window, its success popup, the detail window and the browser; the HUD's share button
// under `hud`, whose opener lives on `root`, which stays active.
void AddShareRaftWindows(BaseUIManager& ui, engine::SceneObject& root, engine::SceneObject& hud,
                         engine::ui::RectTransform& canvas);

}  // namespace content
