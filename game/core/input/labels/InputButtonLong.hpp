#pragma once

#include "engine/core/Component.hpp"
#include "game/ui/GamepadButtonUI.hpp"

namespace Torvane::UI {

// A test button for a press and a long press of the gamepad's confirm action.
class InputButtonLong : public engine::Behaviour {
public:
    engine::Ref<GamepadButtonUI> gamepadButtonUI;

    void Pressed();
    void LongPressed();

protected:
    void Awake() override;
};

}  // namespace Torvane::UI
