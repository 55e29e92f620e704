#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.hpp"
#include "engine/input/ControllerMap.hpp"
#include "engine/input/InputPlayer.hpp"
#include "game/core/GameState.hpp"

namespace Torvane::InputSystem {

// Connects the input hub to the mapping layer: player 0 is the game's one input player, every
// gamepad goes to it, and its control maps follow the game state by category.
class InputMappingGamepadSupport : public engine::Behaviour {
public:
    // The control-map categories each state enables, in order.
    static std::span<const int32_t> MapCategoriesOf(GameState state);

    // Takes player 0 and its gamepads when the mapping layer is ready; else does nothing and
    // answers no player.
    engine::InputPlayer* Init();
    engine::InputPlayer* Player() const { return player_; }
    // True when the player's last active controller is a gamepad, or, before any activity, when
    // gamepad 0 is assigned to it.
    bool IsGamepadInput() const;

    GameState currentGameMode = GameState::None;
    void SetGameState(GameState state);
    // With a gamepad in use, every map off first; then every map of the state's categories on.
    void SetControllerMapsForCurrentGameMode();
    void DisableAllMAps();
    void EnableTutorialMap();
    void AssignJoystickToPlayer(const engine::Controller& gamepad);
    // Default keyboard, mouse and gamepad maps of player 0, then saved when a store exists.
    void ResetKeyboard();

protected:
    void OnDestroy() override;

private:
    void OnControllerConnected(const engine::Controller& controller);
    void OnControllerAdded(engine::ControllerKey controller);

    engine::InputPlayer* player_ = nullptr;  // owned by the mapping layer, which outlives the scene
    uint64_t connectedSubscription_ = 0;
    uint64_t addedSubscription_ = 0;
};

}  // namespace Torvane::InputSystem
