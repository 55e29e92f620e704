#pragma once

#include <cstdint>

#include "engine/core/Event.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/BuildItemId.hpp"

namespace engine {
class Transform;
}

namespace Torvane::Building {

class BasePoolingBuilding;
class PhantomScript;

// The building service: the chosen type, the pose of a new piece, renumbering and removing by id.
class z_BuildingHelper {
public:
    static Enums::BuildItemId currentBuildingItemId();
    static engine::Event<Enums::BuildItemId>& onBuildingItemIdChanged();
    static void SetBuildingItemId(Enums::BuildItemId type);

    // The first showing cached preview of the type; none when none shows.
    static PhantomScript* GetCurrentPhantom(Enums::BuildItemId type);

    // A new piece from the pool (without its build step) on the piece with that id, or on nothing
    // for a negative or unknown id.
    static BasePoolingBuilding* Build(Enums::BuildItemId type, const engine::Vector3& position,
                                      const engine::Vector3& rotation, int32_t parentBuildId);
    // Floors stand at height 1 turned (0, 25, 0), a lift keeps only its yaw and becomes a base lift.
    static BasePoolingBuilding* Build(Enums::BuildItemId type, const engine::Vector3& position,
                                      const engine::Vector3& rotation, engine::Transform* parent);

    // The piece and its record in the world document take the new id; a piece without a record is
    // renumbered alone, with a warning.
    static void ChangeBuildingId(BasePoolingBuilding& piece, int32_t newId);
    // The active piece with the id comes down with everything on it, returning nothing.
    static void RemoveBuilding(int32_t id);
};

}  // namespace Torvane::Building
