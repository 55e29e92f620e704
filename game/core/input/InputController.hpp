#pragma once

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/input/InputPlayer.hpp"
#include "game/core/GameState.hpp"
#include "game/core/input/DesktopController.hpp"
#include "game/core/input/IController.hpp"
#include "game/core/input/InputControllerModel.hpp"
#include "game/core/input/InputDevice.hpp"
#include "game/core/input/InputMappingGamepadSupport.hpp"
#include "game/core/input/MobileController.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace Torvane::InputSystem {

// The one place gameplay learns what the player pressed: a snapshot refilled once a frame. Windows
// that support a gamepad read the mapping layer's player by action id.
class InputController : public Kestrix::Utils::SimpleSingleton<InputController> {
public:
    // The snapshot: the same object for the hub's whole life.
    const InputControllerModel& Input() const { return input_; }
    // The mapping layer's player held by the gamepad support; null without one.
    engine::InputPlayer* Player() const;
    bool IsGamepadInput() const;
    // The device the player used last; touch until a key, the mouse or a gamepad acts.
    InputDevice DeviceInUse() const { return deviceInUse_; }

    bool RebindingNow() const { return rebindingNow_; }
    // While a gamepad is in use, true silences every control map and false restores those of the
    // settings window's state.
    void SetRebindingNow(bool rebinding);

    // Asks the reader to release its held inputs.
    void ResetControll() { currentController_->ResetControll(); }
    // The primary pointer (the first finger while any touch the screen, else the left mouse
    // button) went down, or up, this frame over an interface element of the current event system.
    static bool IsClickDownUI();
    static bool IsClickUpUI();
    // The action went down this frame, not on the interface.
    bool ActionPressed() const { return input_.actionDown && !IsClickDownUI(); }
    bool InteractionPressed() const { return ActionPressed(); }

    // Switches the control maps with the game state.
    void OnChangeGameState(GameState state);
    void OnOpenTutorialWindow();
    // Switch the bindings of the look axes (actions 31 and 32), or of jump (action 4), in every map.
    void LookEnable(bool enabled);
    void SetJumpAccess(bool enabled);
    // Action 36 went down this frame on the input player.
    bool IsUiCancelDown() const;
    // Action 36 is held on the input player.
    bool IsUiCancelHeld() const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool rebindingNow_ = false;
    InputControllerModel input_;
    engine::Ref<InputMappingGamepadSupport> inputMappingGamepadSupport_;
    std::unique_ptr<IController> currentController_;
    // Keyboard, mouse and gamepads through the mapping layer's player, read after the on-screen
    // controls; none without a mapping layer.
    std::unique_ptr<DesktopController> desktopController_;
    InputDevice deviceInUse_ = InputDevice::Touch;
};

}  // namespace Torvane::InputSystem
