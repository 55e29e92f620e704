#pragma once

#include "game/devices/lift/LiftControlPiece.hpp"

namespace Torvane::Building {

// A call button: a press brings the platform of its lift to the button's floor.
class LiftButtonBaseBuilding
    : public LiftControlPiece<Enums::BuildItemId::LiftButton, SBILiftButton, &SavingDataLists::liftButtons> {
public:
    // A move toward the button's floor, even while another move runs; nothing without a lift.
    void Interact();
};

}  // namespace Torvane::Building
