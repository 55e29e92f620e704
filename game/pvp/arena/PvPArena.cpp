/*
 * Brings up an arena for a running match and answers which point a player should start from. Init
 * spawns the player, loads the arena record for the mode and then works on the loaded objects, so
 * its order matters. The spawn point list is a cache shared by the lookups and goes through
 * Points(), which repairs it first. Update watches the room and removes everything once it is
 * left.
 */
#include "game/pvp/arena/PvPArena.hpp"

#include "engine/core/Find.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/RoomService.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/LobbyPvPRooms.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/pvp/arena/PvPSpawnObjectMenuWindow.hpp"
#include "game/pvp/arena/PvPSpawnPoint.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/SaveLoadManagerArena.hpp"

void PvPArena::Init(int32_t index) {
    lobby::SpawnPvPPlayer();
    // The running match decides the mode; the lobby's current mode is used only while no match
    // object exists.
    const PvPGameMode* match = PvPGameMode::Instance();
    const PvPMode mode = match ? match->PvPMode : LobbyController::CurrentPvPMode();
    if (SaveLoadManager* save = SaveLoadManager::Instance())
        SaveLoadManagerArena::LoadArena(*save, index, mode, true);
    DisableInteractingObjects();
    // Emptying the list makes Points() search the scene again, so points of an earlier arena are
    // not reused.
    spawnPoints.clear();
    const auto* bounds = Torvane::Dovo::ZaduDevudid::Instance();
    if (!bounds) return;
    const engine::Vector3 centre = bounds->GetBoundsDovo().center;
    for (const engine::Ref<PvPSpawnPoint>& point : Points())
        if (point) point->transform().LookAt(centre);
}

// Drops points that are gone and searches the scene only if none remain. While one live point is
// listed, newly made ones are not picked up.
std::vector<engine::Ref<PvPSpawnPoint>>& PvPArena::Points() {
    std::erase_if(spawnPoints, [](const engine::Ref<PvPSpawnPoint>& point) { return !point; });
    if (spawnPoints.empty())
        for (PvPSpawnPoint* point : engine::FindObjectsOfType<PvPSpawnPoint>())
            spawnPoints.emplace_back(*point);
    return spawnPoints;
}

// The index decides the point, nothing is drawn here: with 3 points, index 7 gives 7 % 3 = 1, the
// second. A negative index is refused before the cast, which would turn it into a huge number.
engine::Transform* PvPArena::GetRandomSpawnPoint(int32_t index) {
    const auto& points = Points();
    if (points.empty() || index < 0) {
        engine::LogWarning("The arena has no spawn point", this);
        return nullptr;
    }
    return &points[static_cast<size_t>(index) % points.size()]->transform();
}

engine::Transform* PvPArena::GetSpawnPoint(int32_t teamId, int32_t index) {
    std::vector<PvPSpawnPoint*> team;
    for (const engine::Ref<PvPSpawnPoint>& point : Points())
        if (point->TeamId == teamId) team.push_back(point.get());
    // A negative index also goes this way and ends in the warning and null.
    if (team.empty() || index < 0) return GetRandomSpawnPoint(index);
    return &team[static_cast<size_t>(index) % team.size()]->transform();
}

void PvPArena::DisableInteractingObjects() {
    for (const engine::Ref<InteractionObject>& object : InteractionObject::Cache()) {
        if (!object) continue;
        object->SetEnabled(false);
        object->gameObject().SetTag("Untagged");
        object->gameObject().SetLayer(0);
    }
}

void PvPArena::DespawnArena() {
    if (PvPSpawnObjectMenuWindow* menu = PvPSpawnObjectMenuWindow::Instance()) menu->Despawn();
}

// Out of the room the arena goes with its PvP objects (here, not when it is destroyed: a scene
// that unloads takes them itself).
void PvPArena::Update() {
    // An arena that is outside a room lasts only until its next Update.
    if (engine::RoomService::Get().InRoom()) return;
    DespawnArena();
    engine::Destroy(gameObject());
}
