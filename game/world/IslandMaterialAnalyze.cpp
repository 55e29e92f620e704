/*
 * Records the mesh renderers below the root once, on waking.
 */
#include "game/world/IslandMaterialAnalyze.hpp"

#include "engine/core/SceneObject.hpp"

void IslandMaterialAnalyze::Awake() {
    // A list that is already filled is kept, and without a root nothing is recorded.
    if (!rootFind || !materialObjs.empty()) return;
    // Phones draw with the same materials.
    for (engine::MeshRenderer* renderer :
         rootFind->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        materialObjs.push_back({engine::Ref<engine::MeshRenderer>(*renderer), renderer->enabled(),
                                renderer->sharedMaterial(), renderer->sharedMaterial()});
}
