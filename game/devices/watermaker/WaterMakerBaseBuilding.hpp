#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/watermaker/WaterMaker.hpp"

namespace Torvane::Building {

// The water maker piece: its model's state goes into its record and comes back from it; the
// model's sounds follow the game's pause.
class WaterMakerBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Watermaker, SBIWatermaker, &SavingDataLists::waterMakers> {
public:
    engine::Ref<WaterMaker> model;

    void OnDeactivated() override;
    void OnTravelIsland() override;
    void OnBuildHammer() override;
    void PlaceFromRecord(const SavingBuildableItem& record) override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    // Stops every sound of the model at once.
    void DisableMusic();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FillOwnFields(SBIWatermaker& record) override;

private:
    void OnGamePauseChanged(bool paused);
    // The build blocker takes the piece's yaw.
    void TurnBuildBlocker();
};

}  // namespace Torvane::Building
