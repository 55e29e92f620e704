/*
 * Handles a lightning strike on a rod and answers whether a rod has a charger with a battery. A
 * strike breaks the rod, updates the saved state and the model, then fills the batteries of the
 * chargers on it. Chargers are found through the world's saved records, whose `pid` names the rod
 * they stand on; the live pieces are reached from there.
 */
#include "game/devices/thunder/ThunderTargetBaseBuilding.hpp"

#include "game/core/sound/AudioManager.hpp"
#include "game/devices/thunder/ThunderChargerBaseBuilding.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Building {
namespace {

// Calls `step` on every charger record whose parent piece is the rod `rodId`.
template <class Step>
void ForEachChargerOn(int32_t rodId, Step step) {
    // Without a world document no step runs, so HasChargerWithBattery then returns false. For rod
    // 12, records with pid 12, 30 and 12 give two calls.
    SavingData* world = BasePoolingBuilding::WorldDocument();
    if (!world) return;
    for (SBIThunderCharger& charger : world->thunderChargers)
        if (charger.pid == rodId) step(charger);
}

}  // namespace

void ThunderTargetBaseBuilding::OnThunderHit() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayAtPosition(z_SoundConst::Event::Environment_env_building_destroy, transform().position());
    // Set before ThunderTargetUpdate and UpdateView, since the saved record and the view are both
    // derived from this flag.
    isBroken = true;
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->ThunderTargetUpdate();
    UpdateView();
    FillConnectedChargers();
}

void ThunderTargetBaseBuilding::UpdateView() {
    if (fullModel) fullModel->SetActive(!isBroken);
    if (brokenModel) brokenModel->SetActive(isBroken);
    const std::shared_ptr<engine::Mesh>& mesh = isBroken ? _brokenMesh : _fullMesh;
    // When the mesh for the current state is missing, the collider keeps its earlier bounds.
    if (_meshCollider && mesh) _meshCollider->SetMeshBounds(mesh->bounds());
}

void ThunderTargetBaseBuilding::FillConnectedChargers() const {
    ForEachChargerOn(id, [](SBIThunderCharger& record) {
        // A record without a live charger is skipped. The charge changes in the live object, not
        // in the record.
        if (auto* charger = dynamic_cast<ThunderChargerBaseBuilding*>(record.baseBuilding.get()))
            charger->FillBatteryEnergy();
    });
}

bool ThunderTargetBaseBuilding::HasChargerWithBattery() const {
    bool found = false;
    ForEachChargerOn(id, [&found](const SBIThunderCharger& charger) {
        // Presence is read from the record, not from the live charger, so the answer is only as
        // fresh as the last record update.
        found = found || (charger.baseBuilding && charger.hasBattery);
    });
    return found;
}

void ThunderTargetBaseBuilding::Load(const SavingBuildableItem& record) {
    PoolingPiece::Load(record);
    if (const auto* own = dynamic_cast<const SBIThunderTarget*>(&record)) isBroken = own->isBroken;
    UpdateView();
}

void ThunderTargetBaseBuilding::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIThunderTarget*>(&record)) own->isBroken = isBroken;
}

bool HasOnDovoNotBrokenThunderTargetWithBattery(const SavingData& world) {
    for (const SBIThunderTarget& rod : world.thunderTargets) {
        const auto* piece = dynamic_cast<const ThunderTargetBaseBuilding*>(rod.baseBuilding.get());
        // The broken flag also comes from the record; a rod without a live piece never counts.
        if (!rod.isBroken && piece && piece->HasChargerWithBattery()) return true;
    }
    return false;
}

}  // namespace Torvane::Building
