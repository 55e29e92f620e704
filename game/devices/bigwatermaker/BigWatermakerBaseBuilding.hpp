#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/bigwatermaker/BigWatermaker.hpp"

namespace Torvane::Building {

// The big water maker piece: its model's state goes into its record and comes back from it; the
// model's sounds follow the game's pause and stop when the piece goes.
class BigWatermakerBaseBuilding : public PoolingPiece<Enums::BuildItemId::BigWatermaker, SBIBigWatermaker,
                                                      &SavingDataLists::bigWatermakers> {
public:
    engine::Ref<BigWatermaker> WaterMaker;

    void Fill() override;
    void OnDeactivated() override;
    void OnTravelIsland() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    void DisableMusic();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FillOwnFields(SBIBigWatermaker& record) override;

private:
    void OnGamePauseChanged(bool paused);
};

}  // namespace Torvane::Building
