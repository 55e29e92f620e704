/*
 * Connects the piece's life in the pool and its save record to the `WaterCollector` found among
 * its children. `Fill` has to run before the other steps can reach the water, because they skip
 * their own part while `model` is unset.
 */
#include "game/devices/watercollector/WaterCollectorBaseBuilding.hpp"

#include "game/devices/use/DeviceUse.hpp"

namespace Torvane::Building {

void WaterCollectorBaseBuilding::Fill() {
    PoolingPiece::Fill();
    model = GetComponentInChildren<WaterCollector>(true);
}

void WaterCollectorBaseBuilding::OnActivated() {
    PoolingPiece::OnActivated();
    if (model) model->CheckHasRoof();
}

void WaterCollectorBaseBuilding::OnDeactivated() {
    PoolingPiece::OnDeactivated();
    if (model) model->OnDeactivatedCallback();
}

void WaterCollectorBaseBuilding::OnBuildHammer() {
    PoolingPiece::OnBuildHammer();
    // The base step comes first, so the blocker copies the yaw the piece has after it.
    if (model) DeviceUse::TurnBlockerToYaw(model->buildBlockerTrigger, transform());
}

void WaterCollectorBaseBuilding::PlaceFromRecord(const SavingBuildableItem& record) {
    PoolingPiece::PlaceFromRecord(record);
    if (model) DeviceUse::TurnBlockerToYaw(model->buildBlockerTrigger, transform());
}

void WaterCollectorBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    const auto* own = dynamic_cast<const SBIWaterCollector*>(&record);
    // The record must be of the collector's type and the model present, otherwise the water stays
    // as it is.
    if (own && model) model->Load(*own);
}

void WaterCollectorBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIWaterCollector*>(&record); own && model)
        own->timerWater = model->timerWater;
}

bool WaterCollectorBaseBuilding::NeedConfirmDestroy() const {
    // With 100 units per level, 99 units go without a question and 100 ask.
    return model && model->timerWater >= model->waterPerLevel;
}

void WaterCollectorBaseBuilding::FillOwnFields(SBIWaterCollector& record) {
    if (model) record.timerWater = model->timerWater;
}

}  // namespace Torvane::Building
