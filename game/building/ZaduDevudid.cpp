/*
 * Connects the raft's geometry to the running game: bounds come from the current world document
 * and spawn points use the engine's shared random source.
 */
#include "game/building/ZaduDevudid.hpp"

#include "engine/core/App.hpp"
#include "game/building/BasePoolingBuilding.hpp"

namespace Torvane::Dovo {

void ZaduDevudid::UpdateBounds() {
    dovoData.UpdateBounds(Building::BasePoolingBuilding::WorldDocument());
}

engine::Vector3 ZaduDevudid::GetRandomPosSpawn(bool isStarting, bool isTutorial) const {
    return dovoData.GetRandomPosSpawn(isStarting, isTutorial, engine::SharedRandom());
}

}  // namespace Torvane::Dovo
