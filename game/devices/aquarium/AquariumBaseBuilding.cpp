/*
 * Ties the tank to the life of its building piece, running the base class's step first in each
 * override that has one and then passing the event or record on to the tank.
 */
#include "game/devices/aquarium/AquariumBaseBuilding.hpp"

namespace Torvane::Building {

void AquariumBaseBuilding::Fill() {
    PoolingPiece::Fill();
    aquarium = GetComponentInChildren<Aquarium>(true);
}

void AquariumBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    // Gives the fish back and empties the tank, so none of its contents stay behind with the
    // inactive piece.
    if (aquarium) aquarium->Reset();
}

void AquariumBaseBuilding::OnSuccessMove() {
    PoolingPiece::OnSuccessMove();
    if (aquarium) aquarium->OnSuccessMove();
}

void AquariumBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBIAquarium*>(&record);
    if (own && aquarium) aquarium->LoadModel(*own);
}

void AquariumBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIAquarium*>(&record); own && aquarium) {
        own->waterCapacity = aquarium->waterCapacity;
        // One entry per fish, repeats included, as LoadModel creates one fish for each.
        own->spawnedFishType = aquarium->GetSpawnedFishType();
    }
}

}  // namespace Torvane::Building
