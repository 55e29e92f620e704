/*
 * Turns the button's world position into a whole floor of its lift and sends the platform there: a
 * button 3.1 above the lift's origin gives floor 1, height 2.5.
 */
#include "game/devices/lift/LiftButtonBaseBuilding.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace Torvane::Building {

void LiftButtonBaseBuilding::Interact() {
    if (!liftControl) return;
    LiftBaseBuilding& lift = *liftControl;
    const float floor = std::floor(lift.HeightOf(transform().position()) / LiftBaseBuilding::FLOOR_HEIGHT);
    lift.MoveToFloor(floor * LiftBaseBuilding::FLOOR_HEIGHT, false);
}

}  // namespace Torvane::Building
