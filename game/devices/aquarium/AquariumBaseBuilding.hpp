#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/aquarium/Aquarium.hpp"

namespace Torvane::Building {

// The aquarium piece: its tank's water and fish go into its record and come back from it.
class AquariumBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Aquarium, SBIAquarium, &SavingDataLists::aquariums> {
public:
    engine::Ref<Aquarium> aquarium;

    void Fill() override;
    void OnDeactivated() override;
    void OnSuccessMove() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBIAquarium& record) override { WriteSavingData(record); }
};

}  // namespace Torvane::Building
