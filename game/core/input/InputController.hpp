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
    // The primary pointer went down over an interface element this frame; there is no pointer
    // event system yet, so never.
    static bool IsClickDownUI() { return false; }
    // Switches the gamepad's control maps with the state; there is no gamepad support yet.
    void OnChangeGameState(GameState /*state*/) {}

protected:
    void Update() override { currentController_->ReadInput(input_); }

private:
    InputControllerModel input_;
    std::unique_ptr<IController> currentController_ = std::make_unique<MobileController>();
};

}  // namespace Torvane::InputSystem
