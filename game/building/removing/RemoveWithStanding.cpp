#include "game/building/removing/RemoveWithStanding.hpp"

#include <vector>

#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/DovoGraph.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Building {

void RemoveWithStanding(BasePoolingBuilding& piece) {
    SavingData* world = BasePoolingBuilding::WorldDocument();
    if (!world) return;
    std::vector<NodeBuilding> nodes = world->GetBuildingGraph(false);
    DovoGraph graph;
    graph.Generate(nodes);
    const int32_t id = piece.id;
    std::vector<engine::Ref<BasePoolingBuilding>> pieces;
    for (const DovoNode* node : graph.GetNodeWithChilds([id](const DovoNode& n) { return n.id == id; })) {
        if (!node->baseBuilding) continue;
        node->baseBuilding->removed = true;
        pieces.push_back(node->baseBuilding);
    }
    for (const engine::Ref<BasePoolingBuilding>& standing : pieces)
        if (standing) standing->OnRemove();
}

}  // namespace Torvane::Building
