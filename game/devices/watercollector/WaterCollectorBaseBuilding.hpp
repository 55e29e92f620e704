#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/removing/BaseDestructionObject.hpp"
#include "game/devices/watercollector/WaterCollector.hpp"

namespace Torvane::Building {

// The rain collector piece: its model's water goes into its record and comes back from it; a
// collector holding a cup of water or more asks before it is removed.
class WaterCollectorBaseBuilding : public PoolingPiece<Enums::BuildItemId::WaterCollector, SBIWaterCollector,
                                                       &SavingDataLists::waterCollectors>,
                                   public IConfirmDestroy {
public:
    engine::Ref<WaterCollector> model;

    void Fill() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBuildHammer() override;
    void PlaceFromRecord(const SavingBuildableItem& record) override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    bool NeedConfirmDestroy() const override;

protected:
    void FillOwnFields(SBIWaterCollector& record) override;
};

}  // namespace Torvane::Building
