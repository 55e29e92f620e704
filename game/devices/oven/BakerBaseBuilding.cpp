/*
 * Moves oven state between the piece and its save record; the oven's part is skipped when the
 * record is not an SBIBaker or no oven is set.
 */
#include "game/devices/oven/BakerBaseBuilding.hpp"

#include "game/saveload/generated/BuildingRecords.hpp"

namespace Torvane::Building {

void BakerBaseBuilding::Load(const SavingBuildableItem& record) {
    FireDevicePiece::Load(record);
    const auto* own = dynamic_cast<const SBIBaker*>(&record);
    if (own && baker) baker->Load(*own);
}

void BakerBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIBaker*>(&record); own && baker) baker->WriteTo(*own);
}

}  // namespace Torvane::Building
