#include "game/building/removing/PoolDestructionObject.hpp"

#include <vector>

#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/DovoGraph.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Building {

void PoolDestructionObject::RemoveBuildableForce(bool /*returnResources*/) {
    SavingData* document = BasePoolingBuilding::WorldDocument();
    if (!BuildItem || !document) return;
    std::vector<NodeBuilding> nodes = document->GetBuildingGraph(false);
    DovoGraph graph;
    graph.Generate(nodes);
    const int32_t removedId = BuildItem->id;
    std::vector<engine::Ref<BasePoolingBuilding>> pieces;
    for (const DovoNode* node :
         graph.GetNodeWithChilds([removedId](const DovoNode& n) { return n.id == removedId; }))
        if (node->baseBuilding) pieces.push_back(node->baseBuilding);
    for (const engine::Ref<BasePoolingBuilding>& piece : pieces) {
        if (!piece) continue;
        piece->removed = true;
        piece->OnRemove();
    }
}

void PoolDestructionObject::DestroyObject(Player* /*instigator*/) {
    RemoveBuildableForce(true);
}

}  // namespace Torvane::Building
