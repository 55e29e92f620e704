/*
 * Removes a building together with the pieces that WorldDestructorHelper groups with it by type.
 * For each piece the fire is put out and the destruction effect spawned before OnRemove is called,
 * since both need the piece still in its place. Resources are given back for the first group only,
 * and the local player's data is then passed to UpdatePlayerSaveData.
 */
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/DovoGraph.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/building/removing/WorldDestructorHelper.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/effects/ParticleManager.hpp"

using Torvane::Building::BasePoolingBuilding;

namespace {

// The fire burning on the piece dies before the piece leaves.
void PutOutFire(::SavingData& world, const BasePoolingBuilding& piece) {
    BSIFireDovo* record = SaveLoadManager::GetFireAtBuilding(piece.id, ::SavingData::ListOf(world.dovoFires));
    // A fire record can outlive its fire or never have had one, so a missing link just means there
    // is nothing to put out.
    if (!record || !record->FireDovo) return;
    if (auto* fire = record->FireDovo->GetComponent<Torvane::Building::FireDovo>()) fire->Die();
}

void Burst(const BasePoolingBuilding& piece) {
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles || !piece.particleDestructionView) return;
    particles->SpawnDestroyBuilding(piece.transform().position(), piece.transform().rotation(),
                                    piece.particleDestructionView.get());
}

}  // namespace

void SaveLoadManager::OnRemoveBuildable(const Torvane::Building::DovoGraph& graph,
                                        BasePoolingBuilding& removeBuilding, bool returnResources) {
    const Torvane::Building::WorldDestructorHelper helper(graph, removeBuilding);
    const Torvane::Building::WorldDestructorHelper::Groups groups = helper.GetRemoveBuildings();
    if (groups.empty()) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(removeBuilding.gameObject(), z_SoundConst::Event::Environment_env_building_destroy);
    // A stacked lift section's height is read before its pool moves it.
    auto* liftSection = removeBuilding.buildItemId == Torvane::Building::Enums::BuildItemId::LiftExpand
                            ? dynamic_cast<Torvane::Building::LiftBaseBuilding*>(&removeBuilding)
                            : nullptr;
    // Taken while the building still stands; AssignLiftNewFloorRemove gets this value after the
    // pieces have been removed.
    const engine::Vector3 sectionPosition = removeBuilding.transform().position();
    Player* local = Player::Instance();
    bool first = true;
    for (const auto& [type, pieces] : groups) {
        // Also read before the removal loop. An empty group, or one whose first piece is already
        // gone, falls back to the position of the building being removed.
        const engine::Vector3 dropAt = pieces.empty() || !pieces.front()
                                           ? removeBuilding.transform().position()
                                           : pieces.front()->transform().position();
        for (const engine::Ref<BasePoolingBuilding>& piece : pieces) {
            if (!piece) continue;
            PutOutFire(SavingData, *piece);
            Burst(*piece);
            piece->OnRemove();
        }
        if (liftSection) liftSection->AssignLiftNewFloorRemove(sectionPosition);
        // With a first group of three pieces, the inventory is asked to restore the resources of
        // three of that type at the first piece's position.
        if (first && returnResources && local && local->Inventory && !pieces.empty())
            local->Inventory->OnRestoreResourcesAfterDestroy(type, static_cast<int32_t>(pieces.size()),
                                                             dropAt);
        first = false;
    }
    // Runs after the refund so that the returned resources are part of the data. A host stores it
    // in playerRecords, and a guest sends it on.
    if (local) UpdatePlayerSaveData(local->GetSaveData());
}
