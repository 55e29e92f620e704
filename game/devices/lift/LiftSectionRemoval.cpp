#include <algorithm>
#include <cmath>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Transform.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace Torvane::Building {

namespace {

struct LiftEvents {
    engine::Event<> remove;
};

}  // namespace

engine::Event<>& LiftBaseBuilding::Remove() {
    return engine::AppStatic<LiftEvents>::Get().remove;
}

void LiftBaseBuilding::AssignLiftNewFloorRemove(float sectionHeight) {
    const SaveLoadManager* save = SaveLoadManager::Instance();
    LiftBaseBuilding* base = parentLiftId != -1 && save ? save->GetLiftById(parentLiftId) : nullptr;
    if (base) {
        // Halves go to the even floor under the default rounding mode.
        const float top = std::nearbyint(sectionHeight / FLOOR_HEIGHT) * FLOOR_HEIGHT - FLOOR_HEIGHT;
        base->maxY = std::max(top, FLOOR_HEIGHT);
        if (base->movingPlatform) {
            engine::Transform& platform = base->movingPlatform->transform();
            engine::Vector3 at = platform.localPosition();
            at.y = std::clamp(top, 0.0f, base->maxY);
            platform.SetLocalPosition(at);
        }
    }
    Remove().Raise();
}

}  // namespace Torvane::Building
