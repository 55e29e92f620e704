#pragma once

#include "engine/core/Component.hpp"

// The player's action dispatcher, as far as the game manager reads and ends its modes.
class Interactions : public engine::Behaviour {
public:
    bool doActionFrame = false;  // an action was taken this frame
    bool buildMode = false;
    bool moveMode = false;
    bool zipLineConnectedMode = false;

    void BuildUIOff() { buildMode = false; }
    void CancelMoveMode() { moveMode = false; }
    void ConnectingLineOff() { zipLineConnectedMode = false; }

protected:
    // A frame starts without an action.
    void Update() override { doActionFrame = false; }
};
