/*
 * Keeps the state of the battery in a charger: whether one is inside, its charge and its maximum.
 * AddBattery and ClaimBattery change these three fields, redraw the model and then send the state,
 * while RPC_Update takes them from the master without sending them on. Load and CopyInto move the
 * same fields from and to the saved record.
 */
#include "game/devices/thunder/ThunderChargerBaseBuilding.hpp"

#include "game/devices/thunder/BatteryData.hpp"
#include "game/devices/thunder/MasterPieceState.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/saveload/SaveLoadManager.hpp"

namespace Torvane::Building {

void ThunderChargerBaseBuilding::AddBattery(const std::string& data) {
    // Set whatever the text holds: unreadable data still count as a battery, with both charges at
    // 0.
    _hasBattery = true;
    HidePhantom();
    const SupplyPowerSaveData battery = BatteryData::Read(data);
    _batteryCapacity = battery.batteryCapacity;
    _batterMaxCapacity = battery.batteryMaxCapacity;
    UpdateView();
    UpdateRemoteBuilding();
    // Comes after the fields are set, so that the refreshed records can pick up the new battery.
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->UpdateThunderChargers();
    DeviceUse::StoreLocalRecord();
}

SupplyPowerSaveData ThunderChargerBaseBuilding::GetModelBattery() const {
    return SupplyPowerSaveData{_batteryCapacity, _batterMaxCapacity};
}

void ThunderChargerBaseBuilding::ClaimBattery() {
    _hasBattery = false;
    _batteryCapacity = 0;
    _batterMaxCapacity = 0;
    UpdateView();
    UpdateRemoteBuilding();
}

void ThunderChargerBaseBuilding::FillBatteryEnergy() {
    // A battery at 20 of 100 goes to 100; an empty charger stays at 0. The model depends only on
    // _hasBattery, so no redraw is needed.
    if (_hasBattery) _batteryCapacity = _batterMaxCapacity;
}

void ThunderChargerBaseBuilding::UpdateView() {
    DeviceUse::SetShown(_battery, _hasBattery);
}

void ThunderChargerBaseBuilding::ShowPhantom() {
    DeviceUse::SetShown(_batteryPhantom, true);
}

void ThunderChargerBaseBuilding::HidePhantom() {
    DeviceUse::SetShown(_batteryPhantom, false);
}

void ThunderChargerBaseBuilding::UpdateRemoteBuilding() {
    // The order must match the Read in RPC_Update. Swapping the two charges would still pass its
    // type check and mix them up without a warning.
    MasterPieceState::Send(*this, {_batteryCapacity, _batterMaxCapacity, _hasBattery});
}

void ThunderChargerBaseBuilding::RPC_Update(const engine::ObjectArray& data,
                                            const engine::MessageInfo& info) {
    if (!MasterPieceState::FromMaster(*this, info)) return;
    const auto state = MasterPieceState::Read<int32_t, int32_t, bool>(data);
    // Nothing is assigned before the whole shape has matched, so a bad message leaves the old
    // state intact.
    if (!state) return MasterPieceState::WarnMalformed(*this, data);
    std::tie(_batteryCapacity, _batterMaxCapacity, _hasBattery) = *state;
    UpdateView();
}

void ThunderChargerBaseBuilding::OnBuildHammer() {
    // Cleared ahead of the base step, so whatever that step copies from this object is already
    // empty.
    _hasBattery = false;
    _batteryCapacity = 0;
    _batterMaxCapacity = 0;
    PoolingPiece::OnBuildHammer();
    UpdateView();
}

void ThunderChargerBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // A record of another type leaves the three fields as they were; the view is redrawn either
    // way.
    if (const auto* own = dynamic_cast<const SBIThunderCharger*>(&record)) {
        _hasBattery = own->hasBattery;
        _batteryCapacity = own->batteryCapacity;
        _batterMaxCapacity = own->batterMaxCapacity;
    }
    UpdateView();
}

void ThunderChargerBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIThunderCharger*>(&record)) CopyInto(*own);
}

void ThunderChargerBaseBuilding::FillOwnFields(SBIThunderCharger& record) {
    CopyInto(record);
}

void ThunderChargerBaseBuilding::CopyInto(SBIThunderCharger& record) const {
    record.hasBattery = _hasBattery;
    record.batteryCapacity = _batteryCapacity;
    record.batterMaxCapacity = _batterMaxCapacity;
}

}  // namespace Torvane::Building
