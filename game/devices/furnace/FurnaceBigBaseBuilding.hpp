#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/furnace/FireDevicePiece.hpp"
#include "game/devices/furnace/FurnaceBig.hpp"

namespace Torvane::Building {

// The big furnace piece: its model's state goes into its record and comes back from it.
class FurnaceBigBaseBuilding
    : public FireDevicePiece<Enums::BuildItemId::FurnaceBig, SBIFurnaceBig, &SavingDataLists::furnacesBig> {
public:
    engine::Ref<Torvane::Building::FurnaceBig> FurnaceBig;

    void Fill() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    // The burners' food, and the unburnt logs while no flame shows.
    void DropResources() override;
    bool IsEmpty() const;

protected:
    engine::SceneObject* SoundObject() override { return FurnaceBig ? &FurnaceBig->gameObject() : nullptr; }
    void ResetDevice() override {
        if (FurnaceBig) FurnaceBig->Reset();
    }
    void FillOwnFields(SBIFurnaceBig& record) override;
};

}  // namespace Torvane::Building
