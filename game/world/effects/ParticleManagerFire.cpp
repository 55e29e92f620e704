/*
 * Creates raft fires for building pieces, either new or from a saved model. Both entry points
 * first ask MakesFires whether this peer may create one, then CreateFire makes the object and
 * initialises it with its piece and model. SpawnFire also refuses a piece that already has a
 * record and adds a record afterwards; SpawnLoadedFire leaves the save data alone.
 */
#include <memory>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/hud/FireDovoIndicator.hpp"
#include "game/world/effects/ParticleManager.hpp"

using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::FireDovo;

namespace {

// A room's guest whose manager view belongs to another peer makes no fires.
bool MakesFires(const ParticleManager& manager) {
    const auto* view = manager.GetComponent<engine::NetworkView>();
    // Outside a room, or without a view, the answer is yes; it is no only in a room where the view
    // exists and belongs to someone else.
    return !(LobbyController::InRoom() && view && !view->IsMine());
}

// The fire object at the piece, unrotated: over the network on a room's master, else from the pool
// outside its pool object.
FireDovo* CreateFire(const std::string& templateName, BasePoolingBuilding& building,
                     std::shared_ptr<FireDovoModel> model) {
    const engine::Vector3 at = building.transform().position();
    engine::SceneObject* object = nullptr;
    if (LobbyController::InRoom() && engine::RoomService::Get().IsMasterClient())
        object = engine::RoomService::Get().Instantiate(templateName, at, engine::kIdentityRotation);
    else if (engine::ObjectPool* pool = engine::ObjectPool::Instance())
        object = pool->SpawnTemplate(
            templateName, {.position = at, .rotation = engine::kIdentityRotation, .underPool = false});
    // A failed spawn and a template without a FireDovo component end in the same logged error and
    // a null result.
    FireDovo* fire = object ? object->GetComponent<FireDovo>() : nullptr;
    if (!fire) {
        engine::App::Current().log().Error("no raft fire could be made from \"" + templateName + "\"");
        return nullptr;
    }
    fire->Init(&building, std::move(model));
    return fire;
}

}  // namespace

FireDovo* ParticleManager::SpawnFire(BasePoolingBuilding& building) {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves || !MakesFires(*this)) return nullptr;
    // Checked before anything is created, so a second call for the same piece makes no second fire
    // and changes no record.
    if (SaveLoadManager::GetFireAtBuilding(building.id, ::SavingData::ListOf(saves->SavingData.dovoFires)))
        return nullptr;
    // One shared model serves both the fire and its save record; CreateFire gets a copy of the
    // pointer, so it is still valid for the record below.
    auto model = std::make_shared<FireDovoModel>(FireDovoModel{FireDovoStage::Small, 0.0f, 100.0f});
    FireDovo* fire = CreateFire(fireDovoTemplate, building, model);
    // The record is added only once the fire exists, so a failed creation does not block a later
    // attempt for this piece.
    if (!fire) return nullptr;
    // The list may be absent from the save data, so the first fire creates it.
    if (!saves->SavingData.dovoFires) saves->SavingData.dovoFires.emplace();
    saves->SavingData.dovoFires->push_back(BSIFireDovo{{}, building.id, &fire->gameObject(), model});
    if (auto* indicator = Torvane::UI::FireDovoIndicator::Find())
        indicator->OnSpawnedNewFire(model->stageFire);
    return fire;
}

FireDovo* ParticleManager::SpawnLoadedFire(BasePoolingBuilding& building,
                                           std::shared_ptr<FireDovoModel> model) {
    if (!MakesFires(*this)) return nullptr;
    // The pointer is moved on, as no record is written here that would need it.
    return CreateFire(fireDovoTemplate, building, std::move(model));
}
