#pragma once

#include "engine/core/Component.hpp"
#include "game/building/BuildItemId.hpp"

// The player's action dispatcher, as far as the game manager reads and ends its modes.
class Interactions : public engine::Behaviour {
public:
    bool doActionFrame = false;  // an action was taken this frame
    bool buildMode = false;
    bool paintingMode = false;
    bool moveMode = false;
    bool zipLineConnectedMode = false;

    // Building: whether the showing preview may be built where it stands.
    bool canBuild = false;

    void BuildOn(Torvane::Building::Enums::BuildItemId) { buildMode = true; }
    void BuildUIOff() { buildMode = false; }
    void CancelMoveMode() { moveMode = false; }
    void ConnectingLineOff() { zipLineConnectedMode = false; }
    // The held weapon strikes; the strike comes with the action dispatcher.
    void Attack() { doActionFrame = true; }
    // Leaves the seat: the owning player stands.
    void StandUp();
    // Leaves the bed at once: the owning player stands.
    void WakeUpImmediately();

protected:
    // A frame starts without an action.
    void Update() override { doActionFrame = false; }
};
