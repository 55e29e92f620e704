/*
 * Ties the tree component to the life of its pooled piece, passing it loads, saves, resets and
 * room messages. A piece without a tree component skips these steps.
 */
#include "game/devices/christmas/ChristmasTreeBaseBuilding.hpp"

namespace Torvane::Building {

void ChristmasTreeBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // A record of another type leaves the tree as it is.
    const auto* own = dynamic_cast<const SBIChristmasTree*>(&record);
    if (own && ChristmasTree) ChristmasTree->Load(*own);
}

void ChristmasTreeBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    if (ChristmasTree) ChristmasTree->Reset();
}

void ChristmasTreeBaseBuilding::RPC_Update(const engine::ObjectArray& data, const engine::MessageInfo& info) {
    if (ChristmasTree) ChristmasTree->ReceiveUpdateBuilding(data, info);
}

void ChristmasTreeBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIChristmasTree*>(&record); own && ChristmasTree)
        ChristmasTree->WriteTo(*own);
}

void ChristmasTreeBaseBuilding::FillOwnFields(SBIChristmasTree& record) {
    if (!ChristmasTree) return;
    // Resetting first makes the new record hold no toys and no presents.
    ChristmasTree->Reset();
    ChristmasTree->WriteTo(record);
}

}  // namespace Torvane::Building
