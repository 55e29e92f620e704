#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

namespace Torvane::UI {

// On the HUD: keeps the on-screen stick, look pad and buttons shown while touch is the device in use
// and hidden while the keyboard and mouse or a gamepad is.
class TouchControlsSwitch final : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> controls;

protected:
    void Update() override;
};

}  // namespace Torvane::UI
