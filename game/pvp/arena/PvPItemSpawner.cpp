/*
 * Keeps an item available at a fixed place by making a pickable, watching it and making another
 * after a wait. Init either builds a still marker for editing or measures the raft and readies the
 * timer for a match. Update then runs on the room's master alone and moves between two states,
 * waiting while spawnedObject is empty and checking for drift while it is set. Enabled spawners
 * also list themselves in a shared cache, through which others can find them.
 */
#include "game/pvp/arena/PvPItemSpawner.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PvPItemPickable.hpp"
#include "game/items/SlotModel_t.hpp"

namespace {

struct SpawnerCache {
    std::vector<engine::Ref<PvPItemSpawner>> spawners;
};

}  // namespace

std::vector<engine::Ref<PvPItemSpawner>>& PvPItemSpawner::Cache() {
    return engine::AppStatic<SpawnerCache>::Get().spawners;
}

void PvPItemSpawner::OnEnable() {
    Cache().emplace_back(*this);
}

void PvPItemSpawner::OnDisable() {
    // Also sweeps out entries whose spawner is already gone.
    std::erase_if(Cache(), [this](const engine::Ref<PvPItemSpawner>& s) { return !s || s.get() == this; });
}

void PvPItemSpawner::Init(Torvane::ItemType item, int32_t quantity, float cooldown, bool matchRunning) {
    ItemType = item;
    Quantity = quantity;
    Cooldown = cooldown;
    if (!matchRunning) {
        engine::SceneObject* marker = MakePickable();
        if (!marker) return;
        marker->SetTag("Untagged");
        // Without gravity the marker stays where it was placed, and as a child it follows the
        // spawner.
        if (auto* body = marker->GetComponent<engine::Rigidbody>()) body->SetUseGravity(false);
        marker->transform().SetParent(&transform(), true);
        return;
    }
    if (const auto* bounds = Torvane::Dovo::ZaduDevudid::Instance()) {
        dovoBounds = bounds->GetBoundsDovo();
        // The raft's radius, taken from its centre to its upstream point.
        dovoSize = glm::distance(dovoBounds.center, bounds->GetCenterDovoAgainstFlow());
    }
    // Starts with the wait used up, so the first item comes at once: with a Cooldown of 30, the
    // first frame of 0.02 s makes 30.02 > 30.
    cooldownElapsed = Cooldown;
}

void PvPItemSpawner::Update() {
    const engine::RoomService& rooms = engine::RoomService::Get();
    // Outside a room nothing is spawned.
    if (!rooms.InRoom() || !rooms.IsMasterClient()) return;
    if (!spawnedObject || !spawnedObject->activeInHierarchy()) {
        spawnedObject = nullptr;
        cooldownElapsed += engine::App::Current().time().deltaTime();
        if (cooldownElapsed > Cooldown) {
            cooldownElapsed = 0.0f;
            Spawn();
        }
        // The wait and the drift check exclude each other, since the code below needs a live
        // object.
        return;
    }
    const auto* pickable = spawnedObject->GetComponent<PvPItemPickable>();
    // Distance beyond the raft's radius: with a radius of 6, an item 17 from the centre is 11 away
    // and is removed, one at 15 is 9 away and stays.
    const float away = glm::distance(spawnedObject->transform().position(), dovoBounds.center) - dovoSize;
    if (pickable && pickable->isWaterActive && away >= kDriftLimit) {
        engine::RoomService::Get().Destroy(*spawnedObject);
        // The next Update starts counting the Cooldown for the replacement.
        spawnedObject = nullptr;
    }
}

engine::SceneObject* PvPItemSpawner::MakePickable() {
    const engine::Vector3 at = transform().position();
    engine::RoomService& rooms = engine::RoomService::Get();
    engine::SceneObject* made =
        rooms.InRoom()
            ? rooms.Instantiate(PickableTemplate, at, engine::kIdentityRotation)
            : engine::App::Current().templates().Instantiate(PickableTemplate, at, engine::kIdentityRotation);
    if (!made) {
        engine::LogWarning("PvPItemSpawner: no pickable can be made from '" + PickableTemplate + "'", this);
        return nullptr;
    }
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    // The cell carries the item, its stack limit and the quantity. Without a database the limit is
    // 1; the quantity is passed on as configured, not cut to the limit.
    const int32_t id = static_cast<int32_t>(ItemType);
    Torvane::UI::Slots::SlotModel_t cell{id, Torvane::Database::DatabaseItem::IsTool(ItemType) ? 100 : 0,
                                         database ? database->GetMaxStack(ItemType) : 1, Quantity,
                                         std::string()};
    if (auto* pickable = made->GetComponent<PvPItemPickable>()) pickable->Init(cell);
    return made;
}

void PvPItemSpawner::Spawn() {
    // A failed attempt leaves this null, and Update tries again after another Cooldown.
    spawnedObject = MakePickable();
}
