/*
 * Gives access to the save events and the current slot, brackets a scene trip, listens to the
 * player spawner and counts play time. The events sit in one shared SaveLoadEvents object and the
 * slot in the preferences, so neither depends on a manager instance. OnStartTravelScene and
 * OnEndTravelScene must run as a pair, because the end call clears the two flags the start call
 * sets.
 */
#include "game/saveload/SaveLoadManager.hpp"

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace {

struct SaveLoadEvents {
    engine::Event<> gameWorldSaved;
    engine::Event<int32_t> gameStartedLoaded;
};

constexpr std::string_view kCurrentSaveSlotKey = "CurrentSaveSlot";

}  // namespace

engine::Event<>& SaveLoadManager::GameWorldSaved() {
    return engine::AppStatic<SaveLoadEvents>::Get().gameWorldSaved;
}

engine::Event<int32_t>& SaveLoadManager::GameStartedLoaded() {
    return engine::AppStatic<SaveLoadEvents>::Get().gameStartedLoaded;
}

int32_t SaveLoadManager::CurrentSaveSlot() {
    // Slot 0 is the answer until a slot has been stored.
    return engine::CurrentPreferences().GetInt(kCurrentSaveSlotKey, 0);
}

void SaveLoadManager::SetSlotSave(int32_t slot) {
    engine::CurrentPreferences().SetInt(kCurrentSaveSlotKey, slot);
}

void SaveLoadManager::OnStartTravelScene() {
    // Saving is blocked before the pool is emptied, so the block already holds while the world's
    // objects disappear.
    Torvane::z_SaveStore::SetPreventSave(true);
    LobbyController::SetTravelling(true);
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) pool->DespawnAll();
}

void SaveLoadManager::OnEndTravelScene() {
    Torvane::z_SaveStore::SetPreventSave(false);
    LobbyController::SetTravelling(false);
}

void SaveLoadManager::OnEnable() {
    if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating()) {
        spawner->OnPlayerSpawn.Subscribe(this, &SaveLoadManager::OnPlayerSpawn);
        spawner->OnPlayerRespawn.Subscribe(this, &SaveLoadManager::OnPlayerRespawn);
    }
}

void SaveLoadManager::OnDisable() {
    // The lookup must not create a spawner here, or disabling the manager during teardown could
    // bring one back just to unsubscribe from it.
    if (PlayerSpawner* spawner = PlayerSpawner::InstanceWithoutCreating()) {
        spawner->OnPlayerSpawn.Unsubscribe(this, &SaveLoadManager::OnPlayerSpawn);
        spawner->OnPlayerRespawn.Unsubscribe(this, &SaveLoadManager::OnPlayerRespawn);
    }
}

void SaveLoadManager::Update() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    // Frames without a game manager or outside play add nothing to the total.
    if (!manager || !manager->InGame()) return;
    SavingData.timePlayed += engine::App::Current().time().deltaTime();
}
