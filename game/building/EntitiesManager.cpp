/*
 * Chooses a pool item name for a building type and spawns it, and puts item cells on the ground as
 * pickables. Lookups go from the most specific table to the most general, and the name found goes
 * to Spawn. Both paths end in a usable object: a failed piece becomes an empty "Undefined" object
 * and a failed drop becomes a bare pickable, each with a log entry.
 */
#include "game/building/EntitiesManager.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/items/DropItemPickable.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"

namespace Torvane {

using Building::Enums::BuildItemId;

namespace {

// emplace keeps the first entry when a type is listed twice; later ones are ignored.
std::map<BuildItemId, std::string> MapOf(const BuildingPoolItemArray& table) {
    std::map<BuildItemId, std::string> names;
    for (const BuildingPoolItem& item : table.value) names.emplace(item.BuildItemId, item.poolItemName);
    return names;
}

}  // namespace

// Later edits to the tables do not reach these maps, so the tables must be filled before the first
// piece is created by type.
void EntitiesManager::BuildMaps() {
    if (mapsBuilt_) return;
    mapsBuilt_ = true;
    _itemTemplates = MapOf(_ItemTemplates);
    if (_ItemTemplatesPvp) _itemTemplatesPvp = MapOf(*_ItemTemplatesPvp);
}

// A missing pool and a pool that returns nothing are handled alike, so callers get a valid
// reference in both cases.
engine::SceneObject& EntitiesManager::Spawn(const std::string& poolItemName) {
    engine::ObjectPool* pool = engine::ObjectPool::Instance();
    engine::SceneObject* object =
        pool ? pool->Spawn(poolItemName, engine::SpawnPlacement{engine::Vector3{0.0f},
                                                                engine::kIdentityRotation, nullptr, false})
             : nullptr;
    if (object) return *object;
    engine::LogError("No piece from the pool item '" + poolItemName + "'", this);
    return engine::SceneObject::Create("Undefined");
}

engine::SceneObject& EntitiesManager::CreateTemplateObject(BuildItemId type, bool isPvPRoom) {
    BuildMaps();
    // A PvP entry replaces the normal one, and a type missing there falls through to the normal
    // table. Once an entry is found the choice is final: a failed spawn does not try the other
    // table.
    if (isPvPRoom && _itemTemplatesPvp)
        if (auto found = _itemTemplatesPvp->find(type); found != _itemTemplatesPvp->end())
            return Spawn(found->second);
    if (auto found = _itemTemplates.find(type); found != _itemTemplates.end()) return Spawn(found->second);
    engine::LogWarning("No pool item for the building type " + engine::EnumName(type), this);
    return engine::SceneObject::Create("Undefined");
}

engine::SceneObject& EntitiesManager::CreateTemplateObject(BuildItemId type, BuildItemId parentType,
                                                           bool isPvPRoom) {
    // The order is PvP pair, normal pair, then the lookup by type alone. In a PvP room a normal
    // pair entry therefore wins over a PvP entry that names only the type.
    const BuildTemplateDependParent* entry =
        isPvPRoom ? _ItemsTemplateDependParentsPvp.Find(type, parentType) : nullptr;
    if (!entry) entry = _ItemsTemplateDependParents.Find(type, parentType);
    return entry ? Spawn(entry->poolItemName) : CreateTemplateObject(type, isPvPRoom);
}

engine::Vector3 EntitiesManager::GetDropItemSpawnPosition() const {
    const Player* player = Player::Instance();
    if (!player) return engine::Vector3{0.0f};
    const engine::Transform& body = player->transform();
    // The offsets follow the body's own axes, while the swimming lift is along world y. An upright
    // player at the origin facing +x gives (0.5, 0.5, 0), or (0.5, 1.5, 0) when swimming. Without
    // a player the drop falls at the origin.
    engine::Vector3 position = body.position() + body.forward() * 0.5f + body.up() * 0.5f;
    if (player->CurrentState() == PlayerState::Swimming) position.y += 1.0f;
    return position;
}

DropItemPickable* EntitiesManager::DropItemGround(const UI::Slots::SlotModel_t& cell) {
    return DropItemGround(cell, GetDropItemSpawnPosition(), engine::kIdentityRotation);
}

// Returns null for an empty template name, which the caller turns into a bare pickable.
engine::SceneObject* EntitiesManager::MakeDroppedObject(const engine::Vector3& position,
                                                        const engine::Quaternion& rotation) {
    if (droppedItemTemplate.empty()) return nullptr;
    if (LobbyController::InRoom())
        return engine::RoomService::Get().Instantiate(droppedItemTemplate, position, rotation, 0, {});
    return engine::App::Current().templates().Instantiate(droppedItemTemplate, position, rotation);
}

DropItemPickable* EntitiesManager::DropItemGround(const UI::Slots::SlotModel_t& cell,
                                                  const engine::Vector3& position,
                                                  const engine::Quaternion& rotation) {
    engine::SceneObject* object = MakeDroppedObject(position, rotation);
    DropItemPickable* pickable = object ? object->GetComponent<DropItemPickable>() : nullptr;
    if (!pickable) {
        // The cell is never lost: without a usable template it lies on the ground as a bare pickable.
        engine::LogError("The dropped-item template '" + droppedItemTemplate +
                             "' gives no pickable; dropping " + cell.ToString() + " as a bare one",
                         this);
        // An object that came without a pickable is reused, so a failed template does not leave a
        // second object behind.
        engine::SceneObject& bare = object ? *object : engine::SceneObject::Create("DroppedItem");
        bare.transform().SetPositionAndRotation(position, rotation);
        pickable = &bare.AddComponent<DropItemPickable>();
    }
    // Called last, when the object has its pose and a pickable for certain, whichever way it was
    // made.
    pickable->OnDropped(cell);
    return pickable;
}

}  // namespace Torvane
