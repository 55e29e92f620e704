/*
 * Connects the furnace found among the piece's children to the piece's record and to the items
 * dropped from it. Fill has to find the furnace before state can be loaded or written; without
 * one, the furnace steps are skipped and the piece counts as empty.
 */
#include "game/devices/furnace/FurnaceBigBaseBuilding.hpp"

#include <algorithm>

#include "game/items/SlotModel_t.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace Torvane::Building {

void FurnaceBigBaseBuilding::Fill() {
    FireDevicePiece::Fill();
    FurnaceBig = GetComponentInChildren<Building::FurnaceBig>(true);
}

void FurnaceBigBaseBuilding::Load(const SavingBuildableItem& record) {
    FireDevicePiece::Load(record);
    // A record of another type gives null here, and the furnace keeps its state.
    const auto* own = dynamic_cast<const SBIFurnaceBig*>(&record);
    if (own && FurnaceBig) FurnaceBig->Load(*own);
}

void FurnaceBigBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIFurnaceBig*>(&record); own && FurnaceBig) FurnaceBig->WriteTo(*own);
}

void FurnaceBigBaseBuilding::FillOwnFields(SBIFurnaceBig& record) {
    if (FurnaceBig) FurnaceBig->WriteTo(record);
}

bool FurnaceBigBaseBuilding::IsEmpty() const {
    if (!FurnaceBig) return true;
    // Only food counts: a furnace with logs or fat but bare burners is empty.
    return std::all_of(FurnaceBig->BurnerFurnaces.begin(), FurnaceBig->BurnerFurnaces.end(),
                       [](const auto& burner) { return !burner || burner->IsEmpty(); });
}

void FurnaceBigBaseBuilding::DropResources() {
    if (!FurnaceBig) return;
    for (const auto& burner : FurnaceBig->BurnerFurnaces)
        if (burner && !burner->IsEmpty())
            DropResourceIfCan(UI::Slots::SlotModel_t::Create(burner->GetFoodType(), 1));
    // A partly burnt log drops as a whole plank: 130 seconds left give 2.
    if (!FurnaceBig->HasActiveFire() && FurnaceBig->woodCount > 0)
        DropResourceIfCan(UI::Slots::SlotModel_t::Create(ItemType::Planks, FurnaceBig->woodCount));
}

}  // namespace Torvane::Building
