#pragma once

class BaseUIManager;

namespace engine {
class SceneObject;
}

namespace content {

// The aim mark in the middle of the HUD: what the hook is thrown at and the tools point to.
void AddCrosshair(BaseUIManager& ui, engine::SceneObject& hud);

}  // namespace content
