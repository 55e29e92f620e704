#pragma once

#include "game/core/GameState.hpp"

// Sets the game state with the plain setter, which opens no window; nothing without a game manager.
void SetGameStateBack(Torvane::GameState state);

// A window whose close step sets the game state back to `State` after the base step.
template <class Base, Torvane::GameState State>
class ClosesToState : public Base {
protected:
    void OnClose() override {
        Base::OnClose();
        SetGameStateBack(State);
    }
};
