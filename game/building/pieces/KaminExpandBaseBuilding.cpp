#include "game/building/pieces/KaminExpandBaseBuilding.hpp"

#include "game/devices/kamin/KaminBaseBuilding.hpp"

namespace Torvane::Building {

void KaminExpandBaseBuilding::OnBuildHammer(KaminBaseBuilding* parentKamin) {
    parentKaminId = parentKamin ? parentKamin->id : -1;
    PoolingPiece::OnBuildHammer();
}

void KaminExpandBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    if (const auto* own = dynamic_cast<const SBIKaminExpand*>(&record)) parentKaminId = own->parentKaminId;
}

}  // namespace Torvane::Building
