#include "game/saveload/SaveLoadManager.hpp"

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace {

struct SaveLoadEvents {
    engine::Event<> gameWorldSaved;
};

bool MaySave() {
    return !LobbyController::InRoom() || (LobbyController::IsMasterClient() && !LobbyController::IsPvPRoom());
}

}  // namespace

engine::Event<>& SaveLoadManager::GameWorldSaved() {
    return engine::AppStatic<SaveLoadEvents>::Get().gameWorldSaved;
}

void SaveLoadManager::UpdatePlayerSaveData(const PlayerSaveData& data) {
    BSIPlayerData& record = playerRecords[data.playerKey];
    record.WriteMainPlayerSlots(data.mainInventory);
    record.WriteAdditionalSlots(data.additionalInventory);
}

engine::Task<> SaveLoadManager::Init() {
    initialized_ = true;
    co_return;
}

void SaveLoadManager::SaveAll(bool checkPlayedTime, bool /*splitToSameFrames*/) {
    if (!MaySave() || (checkPlayedTime && SavingData.timePlayed <= 0.0f)) return;
    GameWorldSaved().Raise();
    engine::LogInfo("World saved");
}

engine::Task<> SaveLoadManager::OnPlayerSpawnAsync(Player& /*player*/) {
    co_return;
}

void SaveLoadManager::OnStartTravelScene() {
    Torvane::z_SaveStore::SetPreventSave(true);
    LobbyController::SetTravelling(true);
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) pool->DespawnAll();
}

void SaveLoadManager::OnEndTravelScene() {
    Torvane::z_SaveStore::SetPreventSave(false);
    LobbyController::SetTravelling(false);
}

void SaveLoadManager::Update() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    if (manager && manager->InGame()) SavingData.timePlayed += engine::App::Current().time().deltaTime();
}
