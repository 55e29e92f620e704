#pragma once

class BaseUIManager;
namespace engine {
class SceneObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace content {

// The HUD's cheat button, shown only in cheat mode, and the cheat panel over every window with
// its four tool panels.
void AddCheatControls(engine::SceneObject& hud, engine::ui::RectTransform& canvas);

}  // namespace content
