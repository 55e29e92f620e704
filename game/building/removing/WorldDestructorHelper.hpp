#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/building/BuildItemId.hpp"

namespace Torvane::Building {

class BasePoolingBuilding;
class DovoGraph;

// The pieces of one removal: the removed piece and everything that stands on it, grouped by type
// in the order each type is first met (the removed piece's own type first).
class WorldDestructorHelper {
public:
    using Pieces = std::vector<engine::Ref<BasePoolingBuilding>>;
    using Groups = std::vector<std::pair<Enums::BuildItemId, Pieces>>;

    WorldDestructorHelper(const DovoGraph& graph, const BasePoolingBuilding& removeBuilding)
        : _dovoGraph(graph), _removeBuilding(removeBuilding) {}

    // Every live piece collected is marked removed; empty when the graph does not hold the piece.
    Groups GetRemoveBuildings() const;

private:
    const DovoGraph& _dovoGraph;
    const BasePoolingBuilding& _removeBuilding;
};

}  // namespace Torvane::Building
