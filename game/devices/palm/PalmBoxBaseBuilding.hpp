#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/palm/PalmBox.hpp"

namespace Torvane::Building {

// The palm box piece: its box's state goes into its record and comes back from it.
class PalmBoxBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::PalmBox, SBIPalmBox, &SavingDataLists::palmBoxs> {
public:
    engine::Ref<PalmBox> palmBox;

    void Fill() override;
    void OnBuildHammer() override;
    void OnDeactivated() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBIPalmBox& record) override;
};

}  // namespace Torvane::Building
