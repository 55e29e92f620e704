/*
 * Links the palm box to the life of its building piece: building initialises it, deactivation
 * resets it for reuse, and its state passes to and from the save record.
 */
#include "game/devices/palm/PalmBoxBaseBuilding.hpp"

namespace Torvane::Building {

void PalmBoxBaseBuilding::Fill() {
    PoolingPiece::Fill();
    palmBox = GetComponentInChildren<PalmBox>(true);
}

void PalmBoxBaseBuilding::OnBuildHammer() {
    PoolingPiece::OnBuildHammer();
    if (palmBox) palmBox->Init();
}

void PalmBoxBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    if (palmBox) palmBox->Reset();
}

void PalmBoxBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // A record of another type fails the cast and leaves the box unchanged.
    const auto* own = dynamic_cast<const SBIPalmBox*>(&record);
    if (own && palmBox) palmBox->Load(*own);
}

void PalmBoxBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIPalmBox*>(&record); own && palmBox) palmBox->WriteRecord(*own);
}

void PalmBoxBaseBuilding::FillOwnFields(SBIPalmBox& record) {
    // The record's type is already known here, so no cast is needed.
    if (palmBox) palmBox->WriteRecord(record);
}

}  // namespace Torvane::Building
