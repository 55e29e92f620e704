#pragma once

#include "engine/core/Component.hpp"

namespace Torvane::UI {

// On the HUD: while the game is in a playing state the touch controls are in use, so a window's
// mouse drag also acts as a finger on them; outside play (and once the HUD goes) the mouse is
// only the mouse.
class TouchMouseBridge final : public engine::Behaviour {
protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Torvane::UI
