/*
 * Finds the floor piece closest to a point by running one search over four record lists, one for
 * each floor kind. The best distance and piece carry over from list to list, so the result is the
 * nearest over all four. The two public functions differ in what they measure from, the record's
 * object or the live piece, and the second then turns the piece into its bite points.
 */
#include "game/building/pieces/NearestFloor.hpp"

#include <limits>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Building {

namespace {

// Where a record is measured from: its object, or its piece's own transform (for the bite points).
enum class MeasureFrom { Record, Piece };

struct Nearest {
    engine::Vector3 position;
    MeasureFrom from = MeasureFrom::Record;
    // Starting at infinity lets the first usable floor win whatever its distance.
    float bestDistance = std::numeric_limits<float>::infinity();
    BasePoolingBuilding* best = nullptr;

    // A record replaces the best only when strictly nearer and its piece is a floor of the list's
    // kind.
    template <class Floor, class List>
    void Search(const List* records) {
        if (!records) return;
        for (const auto& record : *records) {
            const engine::Transform* at = nullptr;
            if (from == MeasureFrom::Record && record.Transform) at = &record.Transform->transform();
            if (from == MeasureFrom::Piece && record.baseBuilding) at = &record.baseBuilding->transform();
            if (!at) continue;
            const engine::Vector3 offset = at->position() - position;
            // Squared distances order the same way as real ones and need no root: an offset of (3,
            // 0, 4) gives 25, which beats (0, 0, 6) with 36.
            const float distance = glm::dot(offset, offset);
            // A record without a piece casts to null here, so it cannot win even when its object
            // was near enough to measure.
            auto* floor = dynamic_cast<Floor*>(record.baseBuilding.get());
            if (distance < bestDistance && floor) {
                bestDistance = distance;
                best = floor;
            }
        }
    }
};

template <class Floor>
SharkAttackContainer* BitePointsOf(BasePoolingBuilding* piece) {
    // Null goes in and comes out as null, so the caller needs no check of its own when no floor
    // was found.
    auto* floor = dynamic_cast<Floor*>(piece);
    return floor ? floor->sharkAttackContainer.get() : nullptr;
}

BasePoolingBuilding* SearchFloors(const SavingData& world, const engine::Vector3& position,
                                  MeasureFrom from) {
    Nearest nearest{position, from};
    nearest.Search<FloorBaseBuilding>(SavingData::ListOf(world.floors));
    nearest.Search<FloorLogBaseBuilding>(SavingData::ListOf(world.floorLogs));
    nearest.Search<FloorTriangleBaseBuilding>(SavingData::ListOf(world.floorTriangles));
    nearest.Search<FloorLogTriangleBaseBuilding>(SavingData::ListOf(world.floorLogTriangles));
    return nearest.best;
}

}  // namespace

BasePoolingBuilding* GetNearestFloor(const SavingData& world, const engine::Vector3& position) {
    return SearchFloors(world, position, MeasureFrom::Record);
}

SharkAttackContainer* GetSharkAttackFloor(const SavingData& world, const engine::Vector3& position) {
    BasePoolingBuilding* floor = SearchFloors(world, position, MeasureFrom::Piece);
    // The search returns the common base type, so each floor kind is tried in turn. If the nearest
    // floor has no bite points the answer is null; the next nearest floor is not tried.
    for (SharkAttackContainer* points :
         {BitePointsOf<FloorBaseBuilding>(floor), BitePointsOf<FloorLogBaseBuilding>(floor),
          BitePointsOf<FloorTriangleBaseBuilding>(floor), BitePointsOf<FloorLogTriangleBaseBuilding>(floor)})
        if (points) return points;
    return nullptr;
}

}  // namespace Torvane::Building
