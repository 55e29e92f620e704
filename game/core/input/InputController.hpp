#pragma once

#include <memory>

#include "game/core/GameState.hpp"
#include "game/core/input/IController.hpp"
#include "game/core/input/InputControllerModel.hpp"
#include "game/core/input/MobileController.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::InputSystem {

// The one place gameplay learns what the player pressed: a snapshot refilled once a frame.
class InputController : public Kestrix::Utils::SimpleSingleton<InputController> {
public:
    // The snapshot: the same object for the hub's whole life.
    const InputControllerModel& Input() const { return input_; }

    // Asks the reader to release its held inputs.
    void ResetControll() { currentController_->ResetControll(); }
    // The primary pointer (the first finger while any touch the screen, else the left mouse
    // button) went down this frame over an interface element of the current event system.
    static bool IsClickDownUI();
    // Switches the gamepad's control maps with the state; there is no gamepad support yet.
    void OnChangeGameState(GameState /*state*/) {}

protected:
    void Update() override { currentController_->ReadInput(input_); }

private:
    InputControllerModel input_;
    std::unique_ptr<IController> currentController_ = std::make_unique<MobileController>();
};

}  // namespace Torvane::InputSystem
