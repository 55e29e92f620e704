/*
 * Builds a fresh graph from the document's records and hands it to the save manager, which
 * performs the removal.
 */
#include "game/building/removing/RemoveWithStanding.hpp"

#include <vector>

#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/DovoGraph.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/SavingData.hpp"

namespace Torvane::Building {

void RemoveWithStanding(BasePoolingBuilding& piece, SavingData& document, bool returnResources) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    std::vector<NodeBuilding> nodes = document.GetBuildingGraph(false);
    // The graph is local to this call, so each removal starts from the records as they are now.
    DovoGraph graph;
    graph.Generate(nodes);
    save->OnRemoveBuildable(graph, piece, returnResources);
}

}  // namespace Torvane::Building
