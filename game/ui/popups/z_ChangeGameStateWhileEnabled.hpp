#pragma once

#include "engine/core/Component.hpp"
#include "game/core/GameState.hpp"

// Switches the game state while its object is enabled, and back to the remembered state after.
class z_ChangeGameStateWhileEnabled : public engine::Behaviour {
public:
    Torvane::GameState gameState = Torvane::GameState::DialogWindow;
    bool returnToPreviousState = true;
    // The state remembered at enabling; None until one is remembered.
    Torvane::GameState previousGameState = Torvane::GameState::None;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
