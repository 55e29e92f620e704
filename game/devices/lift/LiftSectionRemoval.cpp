#include <algorithm>
#include <cmath>

#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace Torvane::Building {

void LiftBaseBuilding::AssignLiftNewFloorRemove(const engine::Vector3& sectionPosition) {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    LiftBaseBuilding* base = parenLiftId != -1 && save ? save->GetLiftById(parenLiftId) : nullptr;
    if (base) {
        // Halves go to the even floor under the default rounding mode.
        const float top =
            std::nearbyint(base->HeightOf(sectionPosition) / FLOOR_HEIGHT) * FLOOR_HEIGHT - FLOOR_HEIGHT;
        base->maxY = std::max(top, FLOOR_HEIGHT);
        base->moveTween.Complete();
        if (base->IsMoving()) base->IsStoped = true;
        // The section's own hidden platform rests at its bottom, floor 0.
        if (base->GetCurrentFloorIndex() >= GetCurrentFloorIndex() ||
            base->HeightOf(base->lastPos) > base->maxY)
            base->MoveToFloor(top, true);
    }
    Remove().Raise();
}

}  // namespace Torvane::Building
