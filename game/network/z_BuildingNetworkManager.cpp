/*
 * Keeps the pieces of the local world in step with the hub server's. Each answered room join makes
 * LoadBuildings ask for the server's list, and the answer clears the world and rebuilds it through
 * OnSomeonePlacedBuilding, which also takes the single pieces announced later. In the other
 * direction, the local player's placements and removals go out through z_NetworkManager, which
 * drops them while no room is joined. Ids tie both sides together: a received piece is built under
 * the server's id, and a local one takes its id over from the server's answer.
 */
#include "game/network/z_BuildingNetworkManager.hpp"

#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/helpers/z_BuildingHelper.hpp"
#include "game/network/z_NetworkManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/effects/ParticleManager.hpp"

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::z_BuildingHelper;
using Torvane::Building::Enums::BuildItemId;

namespace {

// The flag is set for the newly-built step alone.
struct NoBuildEffect {
    NoBuildEffect() { ParticleManager::SetDoNotSpawnBuildingEffect(true); }
    // Writes false, not the value found before, so two of these must not overlap: the inner one
    // would end the quiet of the outer.
    ~NoBuildEffect() { ParticleManager::SetDoNotSpawnBuildingEffect(false); }
};

}  // namespace

void z_BuildingNetworkManager::OnEnable() {
    if (z_NetworkManager* network = z_NetworkManager::Instance()) {
        // Unsubscribing first keeps a single subscription however often the component is enabled;
        // two would request and rebuild the whole list twice per join.
        network->onConnected().Unsubscribe(this, &z_BuildingNetworkManager::LoadBuildings);
        network->onConnected().Subscribe(this, &z_BuildingNetworkManager::LoadBuildings);
    }
}

void z_BuildingNetworkManager::OnDisable() {
    if (z_NetworkManager* network = z_NetworkManager::Instance())
        network->onConnected().Unsubscribe(this, &z_BuildingNetworkManager::LoadBuildings);
}

void z_BuildingNetworkManager::LoadBuildings() {
    z_NetworkManager* network = z_NetworkManager::Instance();
    if (!network) return;
    const engine::Ref<z_BuildingNetworkManager> self(*this);
    // A join answered false also leads here, but SendData then sends nothing and the present
    // pieces stay. The answer comes later, so the lambda holds a Ref and does nothing once this
    // manager is gone.
    network->SendData<std::vector<z_BuildingNetworkData>>(
        "getBuildings", engine::Json(nullptr), [self](const std::vector<z_BuildingNetworkData>& buildings) {
            if (self) self->LoadBuildingsCallback(buildings);
        });
}

void z_BuildingNetworkManager::ReturnAllPieces() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    save->DespawnAllBuildings();
    save->SavingData.ResetLists();
}

void z_BuildingNetworkManager::LoadBuildingsCallback(const std::vector<z_BuildingNetworkData>& buildings) {
    // Clearing only now, with the new list in hand, keeps the old pieces standing while the
    // request is under way. Without it, a second join would build every piece again on top of the
    // first set.
    ReturnAllPieces();
    for (const z_BuildingNetworkData& record : buildings) OnSomeonePlacedBuilding(record);
    engine::LogInfo("Buildings loaded: " + std::to_string(buildings.size()), this);
}

void z_BuildingNetworkManager::OnSomeonePlacedBuilding(const z_BuildingNetworkData& record) {
    const auto type = static_cast<BuildItemId>(record.buildItemId);
    // A refused record costs only itself: the loop in LoadBuildingsCallback goes on with the next
    // one.
    if (type == BuildItemId::None || !engine::IsDefined(type)) {
        engine::LogWarning(
            "Hub: a piece of the unknown type " + std::to_string(record.buildItemId) + " was not built",
            this);
        return;
    }
    SavingData* world = BasePoolingBuilding::WorldDocument();
    if (!world) {
        engine::LogError("Hub: there is no world to build a received piece in", this);
        return;
    }
    // The id reaches the new piece through the world's counter. With the counter at 12 and a
    // record of id 40, it reads 40 during Build and 12 again afterwards, so received ids do not
    // shift the local numbering.
    const int32_t remembered = world->floorLastId;
    world->floorLastId = record.id;
    BasePoolingBuilding* piece = z_BuildingHelper::Build(type, record.position.ToVector3(),
                                                         record.rotation.ToVector3(), record.parentId);
    if (piece) {
        const NoBuildEffect quiet;
        piece->OnBuildHammer();
    }
    world->floorLastId = remembered;
}

void z_BuildingNetworkManager::OnSomeoneRemovedBuilding(int32_t id) {
    engine::LogInfo("On Removed", this);
    z_BuildingHelper::RemoveBuilding(id);
}

void z_BuildingNetworkManager::OnPlayerPlacedBuilding(BasePoolingBuilding& piece) {
    engine::LogInfo("Build", this);
    z_NetworkManager* network = z_NetworkManager::Instance();
    if (!network) return;
    z_BuildingNetworkData record;
    record.parentId = piece.GetParentId();
    record.buildItemId = static_cast<uint8_t>(piece.buildItemId);
    record.position = piece.transform().position();
    record.rotation = piece.transform().eulerAngles();
    const engine::Ref<BasePoolingBuilding> placed(piece);
    // Pieces are pooled, so the same object may stand for another piece when the answer comes. If
    // it was sent with local id 7 and now carries 9, the server's id is ignored.
    const int32_t localId = piece.id;
    network->SendData<int32_t>("placeBuilding", engine::ToJson(record), [placed, localId](const int32_t& id) {
        // A piece removed meanwhile (or back in the pool) keeps nothing of the answer.
        if (!placed || placed->id != localId || !placed->gameObject().activeInHierarchy()) return;
        z_BuildingHelper::ChangeBuildingId(*placed.get(), id);
    });
}

void z_BuildingNetworkManager::OnPlayerRemovedBuilding(int32_t id) {
    engine::LogInfo("OnPlayerRemovedBuilding " + std::to_string(id), this);
    if (z_NetworkManager* network = z_NetworkManager::Instance())
        network->SendData("removeBuilding", engine::Json(id));
}
