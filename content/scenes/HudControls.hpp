#pragma once

#include "engine/core/SceneObject.hpp"

class BaseUIManager;

namespace content {

// The input hub, with the bridge through which the virtual cameras read the look axes.
void AddInputHub();
// The root of a world scene's interface: a canvas over the screen, with the scene's event system.
engine::SceneObject& CreateInterfaceRoot();
// The HUD's touch controls: the movement stick over the left half of the screen, the look pad over
// the right half, and the on-screen buttons that press the virtual buttons the input snapshot reads
// (the tool and context buttons hidden until gameplay shows them).
void AddTouchControls(BaseUIManager& ui, engine::SceneObject& hud);

}  // namespace content
