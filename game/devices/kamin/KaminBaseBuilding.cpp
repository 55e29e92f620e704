/*
 * Ties the stove piece to its hearth component and to its smoke outlet. Load and WriteSavingData
 * pass the save record on to the hearth. The outlet moves to the top extension left when one is
 * removed, or back to its remembered local place when there is none.
 */
#include "game/devices/kamin/KaminBaseBuilding.hpp"

#include "game/building/pieces/KaminExpandBaseBuilding.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace Torvane::Building {

void KaminBaseBuilding::Fill() {
    FireDevicePiece::Fill();
    Kamin = GetComponentInChildren<Building::Kamin>(true);
    // ResetSteamPosition returns the outlet to this value, so it has to be read while the outlet
    // is still at its template place.
    if (fireSteam) initPositionSteam = fireSteam->localPosition();
}

void KaminBaseBuilding::Load(const SavingBuildableItem& record) {
    FireDevicePiece::Load(record);
    const auto* own = dynamic_cast<const SBIKamin*>(&record);
    if (own && Kamin) Kamin->LoadModel(*own);
}

void KaminBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    auto* own = dynamic_cast<SBIKamin*>(&record);
    if (!own) return;
    if (Kamin) Kamin->WriteTo(*own);
    // The record gets a world position, while the remembered template place is a local one.
    own->fireSteamPos = Vector3Record::From(FireSteamPos());
}

void KaminBaseBuilding::FillOwnFields(SBIKamin& record) {
    WriteSavingData(record);
}

engine::Vector3 KaminBaseBuilding::FireSteamPos() const {
    return fireSteam ? fireSteam->position() : transform().position();
}

void KaminBaseBuilding::SetFireSteamPos(const engine::Vector3& position) {
    if (fireSteam) fireSteam->SetPosition(position);
}

void KaminBaseBuilding::OnRemoveExpand() {
    const std::vector<SBIKaminExpand>* records = KaminExpandBaseBuilding::RecordList(false);
    if (!records) {
        ResetSteamPosition();
        return;
    }
    // The result is the stove's own id when nothing stands on it. A top record without a live
    // extension piece also ends in the reset below.
    const int32_t top = GetKaminExpandId(id, *records);
    for (const SBIKaminExpand& record : *records) {
        if (record.id != top) continue;
        if (const auto* expand = dynamic_cast<const KaminExpandBaseBuilding*>(record.baseBuilding.get())) {
            SetFireSteamPos(expand->FireSteamPos());
            return;
        }
    }
    ResetSteamPosition();
}

void KaminBaseBuilding::ResetSteamPosition() {
    if (fireSteam) fireSteam->SetLocalPosition(initPositionSteam);
}

int32_t KaminBaseBuilding::GetKaminExpandId(int32_t kaminId, const std::vector<SBIKaminExpand>& records) {
    int32_t current = kaminId;
    // A single pass relies on each extension being listed after the one it stands on: for stove 5,
    // the records (id 7, pid 5) and (id 9, pid 7) lead to 7 and then 9.
    for (const SBIKaminExpand& record : records)
        if (record.pid == current) current = record.id;
    return current;
}

}  // namespace Torvane::Building
