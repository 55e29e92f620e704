#include "game/building/pieces/NearestFloor.hpp"

#include <limits>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Building {

namespace {

struct Nearest {
    engine::Vector3 position;
    float bestDistance = std::numeric_limits<float>::infinity();
    BasePoolingBuilding* best = nullptr;

    // Records are measured from their object; one replaces the best only when strictly nearer and
    // its piece is a floor of the list's kind.
    template <class Floor, class List>
    void Search(const List* records) {
        if (!records) return;
        for (const auto& record : *records) {
            if (!record.Transform) continue;
            const engine::Vector3 offset = record.Transform->transform().position() - position;
            const float distance = glm::dot(offset, offset);
            auto* floor = dynamic_cast<Floor*>(record.baseBuilding.get());
            if (distance < bestDistance && floor) {
                bestDistance = distance;
                best = floor;
            }
        }
    }
};

}  // namespace

BasePoolingBuilding* GetNearestFloor(const SavingData& world, const engine::Vector3& position) {
    Nearest nearest{position};
    nearest.Search<FloorBaseBuilding>(SavingData::ListOf(world.floors));
    nearest.Search<FloorLogBaseBuilding>(SavingData::ListOf(world.floorLogs));
    nearest.Search<FloorTriangleBaseBuilding>(SavingData::ListOf(world.floorTriangles));
    nearest.Search<FloorLogTriangleBaseBuilding>(SavingData::ListOf(world.floorLogTriangles));
    return nearest.best;
}

}  // namespace Torvane::Building
