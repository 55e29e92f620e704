#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/nets/FishNet.hpp"

namespace Torvane::Building {

// The fish net piece: its net's state goes into its record; the master's catch and any member's
// take arrive as the piece's state message.
class FishNetBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::FishNet, SBIFishNet, &SavingDataLists::fishNets> {
public:
    engine::Ref<FishNet> fishNet;

    void Fill() override;
    void OnBuildHammer() override;
    void OnDeactivated() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    // One `ItemType` value from the master is its catch; an empty array from any member is a take.
    void RPC_Update(const engine::ObjectArray& data, const engine::MessageInfo& info) override;

protected:
    void FillOwnFields(SBIFishNet& record) override { WriteSavingData(record); }
};

}  // namespace Torvane::Building
