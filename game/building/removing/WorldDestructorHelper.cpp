/*
 * Walks the removed piece's node and its children in the graph and sorts the live pieces by type.
 */
#include "game/building/removing/WorldDestructorHelper.hpp"

#include <algorithm>

#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/DovoGraph.hpp"

namespace Torvane::Building {

WorldDestructorHelper::Groups WorldDestructorHelper::GetRemoveBuildings() const {
    const int32_t removedId = _removeBuilding.id;
    Groups groups;
    for (const DovoNode* node :
         _dovoGraph.GetNodeWithChilds([removedId](const DovoNode& n) { return n.id == removedId; })) {
        if (node->baseBuilding) node->baseBuilding->removed = true;
        // Groups are searched in a plain vector to keep first-met order: floor, wall, floor gives
        // a floor group of two, then a wall group of one.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [node](const auto& entry) { return entry.first == node->buildItemId; });
        if (group == groups.end()) group = groups.insert(groups.end(), {node->buildItemId, {}});
        // Checked after the group is made, so a type without live pieces still gets an empty
        // group.
        if (!node->baseBuilding) continue;
        Pieces& pieces = group->second;
        if (std::find(pieces.begin(), pieces.end(), node->baseBuilding) == pieces.end())
            pieces.push_back(node->baseBuilding);
    }
    return groups;
}

}  // namespace Torvane::Building
