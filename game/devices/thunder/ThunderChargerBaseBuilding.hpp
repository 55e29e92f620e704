#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/SupplyPowerSaveData.hpp"

namespace Torvane::Building {

// The lightning charger: holds one battery, which a strike on the rod it stands on fills. The
// room's master streams its state to the other peers.
class ThunderChargerBaseBuilding : public PoolingPiece<Enums::BuildItemId::ThunderCharger, SBIThunderCharger,
                                                       &SavingDataLists::thunderChargers> {
public:
    engine::Ref<engine::SceneObject> _battery;         // shown while a battery is in
    engine::Ref<engine::SceneObject> _batteryPhantom;  // the battery preview

    bool HasBattery() const { return _hasBattery; }
    void SetHasBattery(bool hasBattery) { _hasBattery = hasBattery; }
    int32_t BatteryCapacity() const { return _batteryCapacity; }
    int32_t BatterMaxCapacity() const { return _batterMaxCapacity; }

    // Puts in the battery of the cell data text, shows it, sends the state and refreshes the
    // charger records and the local player's record.
    void AddBattery(const std::string& data);
    // The data of the battery when it is taken out.
    SupplyPowerSaveData GetModelBattery() const;
    // Empties the charger and sends its state.
    void ClaimBattery();
    // A battery inside gets full; nothing is sent or saved.
    void FillBatteryEnergy();
    void UpdateView();
    void ShowPhantom();
    void HidePhantom();
    void UpdateRemoteBuilding();

    // [capacity, max capacity, has battery] from the master; anything else is dropped.
    void RPC_Update(const engine::ObjectArray& data, const engine::MessageInfo& info) override;
    // A new charger is empty, whatever its pooled object held.
    void OnBuildHammer() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBIThunderCharger& record) override;

private:
    void CopyInto(SBIThunderCharger& record) const;

    bool _hasBattery = false;
    int32_t _batteryCapacity = 0;
    int32_t _batterMaxCapacity = 0;
};

}  // namespace Torvane::Building
