/*
 * Ties a stove extension to its stove through the stove's id. Building stores the id and moves the
 * stove's smoke outlet here, loading restores the id from the record, and removal uses it to find
 * the stove again.
 */
#include "game/building/pieces/KaminExpandBaseBuilding.hpp"

#include "game/devices/kamin/KaminBaseBuilding.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/generated/BuildingRecords.hpp"

namespace Torvane::Building {

void KaminExpandBaseBuilding::OnBuildHammer(KaminBaseBuilding* parentKamin) {
    // The id is set before the base build step runs, so that step already sees the new parent; -1
    // stands for no stove.
    parentKaminId = parentKamin ? parentKamin->id : -1;
    if (parentKamin) {
        parentKamin->SetFireSteamPos(FireSteamPos());
        if (SaveLoadManager* save = SaveLoadManager::Instance()) save->KaminsUpdate();
    }
    PoolingPiece::OnBuildHammer();
}

void KaminExpandBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    // A record of another type fails the cast and leaves the id as it was.
    if (const auto* own = dynamic_cast<const SBIKaminExpand*>(&record)) parentKaminId = own->parentKaminId;
}

void KaminExpandBaseBuilding::OnRecordRemoved() {
    const std::vector<SBIKamin>* stoves = KaminBaseBuilding::RecordList(false);
    if (!stoves) return;
    for (const SBIKamin& record : *stoves) {
        if (record.id != parentKaminId) continue;
        if (auto* kamin = dynamic_cast<KaminBaseBuilding*>(record.baseBuilding.get()))
            kamin->OnRemoveExpand();
        // The first record with the id ends the search, even when it has no live stove piece to
        // notify.
        return;
    }
}

}  // namespace Torvane::Building
