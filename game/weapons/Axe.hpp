#pragma once

#include "game/weapons/BaseWeapon.hpp"

namespace Torvane::Weapons {

// The removal tool for raft pieces; its use is the player's action dispatcher's.
class Axe : public PlayerBaseWeapon {
public:
    void OnActivate() override;
    // Hides the axe and lets the hand redraw its controls for the current cell.
    void OnDeactivate() override;
};

// Resets the local player's input reader; a replica's tool leaves it alone.
void ResetLocalInput(PlayerBaseWeapon& tool);

}  // namespace Torvane::Weapons
