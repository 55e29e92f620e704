#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/fireplace/FirePlace.hpp"

namespace Torvane::Building {

// The fire place piece: its model's state goes into its record and comes back from it; its
// sounds stop with a new game, a trip and the piece's return to the pool.
class FireplaceBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Fireplace, SBIFurnace, &SavingDataLists::furnaces> {
public:
    engine::Ref<FirePlace> model;

    void Fill() override;
    void OnDeactivated() override;
    void OnTravelIsland() override;
    void OnBuildHammer() override;
    void PlaceFromRecord(const SavingBuildableItem& record) override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void DropResources() override;
    bool IsEmpty() const { return !model || model->foodType == ItemType::None; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FillOwnFields(SBIFurnace& record) override;

private:
    void StopSounds();
};

}  // namespace Torvane::Building
