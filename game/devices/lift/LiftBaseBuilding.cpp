#include "game/devices/lift/LiftBaseBuilding.hpp"

namespace Torvane::Building {

void LiftBaseBuilding::SetAsParent() {
    maxY = FLOOR_HEIGHT;
    parentLiftId = -1;
    if (movingPlatform) movingPlatform->SetActive(true);
}

void LiftBaseBuilding::SetParentId(LiftBaseBuilding& parentLift) {
    parentLiftId = parentLift.id;
    parentLift.maxY += FLOOR_HEIGHT;
    if (movingPlatform) movingPlatform->SetActive(false);
}

}  // namespace Torvane::Building
