/*
 * Carries save records between a room's master and its guests. On the master, GetWorldSaveData and
 * GetPlayerSaveData turn the world or one guest's record into text, and WritePlayerSaveData stores
 * what a guest reports back. On a guest, the two OnResponse methods read such texts, replace the
 * local state and refresh what depends on it. UpdatePlayerSaveData serves both sides: the host
 * writes into playerRecords, while a guest sends its data through PlayerDataView. On an island the
 * world's pieces are neither despawned nor rebuilt.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/serial/Record.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/PlayerDataView.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/arena/PvPArena.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

constexpr engine::Vector3 kAboveFloor{0.0f, 1.0f, 0.0f};
constexpr float kFirstSlotReselectDelay = 0.5f;  // seconds
// Two places closer than this (squared) are the same place.
constexpr float kSamePlaceSqrDistance = 1e-10f;

bool OnIsland() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    return manager && manager->IsIsland;
}

template <class T>
std::string AsSentJson(const T& value) {
    return engine::SerializeRecord(value, Torvane::z_SaveStore::IgnoreSelfLoopJsonSerializerSettings());
}

}  // namespace

std::string SaveLoadManager::GetWorldSaveData() const {
    return AsSentJson(SavingData);
}

std::optional<std::string> SaveLoadManager::GetPlayerSaveData(Player& guest, const std::string& saveKey) {
    if (!IsFileNameSaveKey(saveKey)) {
        engine::LogWarning("No record is kept for the guest key '" + saveKey +
                           "': it is not a plain file name");
        return std::nullopt;
    }
    // A guest without a record gets a starting kit: CreateNewSaveDataPlayer resets the guest
    // object itself and then takes the record from it.
    if (!GetCachedPlayerData(saveKey)) playerRecords[saveKey] = CreateNewSaveDataPlayer(guest);
    BSIPlayerData& record = playerRecords[saveKey];
    // Guests play at the host's level. With the host at level 12, a guest record holding level 3
    // leaves here with 12, and the stored record changes too because this is a reference into
    // playerRecords.
    if (const Player* host = Player::Instance(); host && host->Stats) {
        record.playerStats.currentExp = host->Stats->currentExp;
        record.playerStats.lvl = host->Stats->lvl;
    }
    return AsSentJson(record);
}

void SaveLoadManager::OnResponseWorldSaveData(std::string_view text) {
    // Cleared before the text is even read, so CanSaveWorldInfo refuses to write from here on,
    // until TakeOwnWorld sets it again.
    isMySave_ = false;
    const bool island = OnIsland();
    // Must come before SavingData is replaced, since the old records are what lead to the pieces
    // being despawned.
    if (!island) DespawnAllBuildings();
    ::SavingData received;
    std::string error;
    // An error message counts as a failure even when the call returns true. Reading into a local
    // keeps a half-read document out of SavingData.
    if (!engine::DeserializeRecord(text, received, &error) || !error.empty()) {
        engine::LogError("The world from the room's master could not be read: " + error);
        return;
    }
    SavingData = std::move(received);
    if (SavingData.gameConfig) GameConfig = *SavingData.gameConfig;
    if (island) return;
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance())
        manager->IsCreativeMode = GameConfig.IsCreativeMode;
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        ui->SetCreateModeEnabled(GameConfig.IsCreativeMode);
        if (ui->CharacterStatsUI) ui->CharacterStatsUI->UpdateView(GameConfig);
    }
    RebuildWorld(false);
    if (LobbyController::IsPvPRoom()) PvPArena::DisableInteractingObjects();
    if (WeatherManager* weather = WeatherManager::Instance())
        weather->LoadGameConfig(GameConfig, LoadWorldSaveStatus::LoadingSuccessfull);
    UpdateRaftBounds();
}

void SaveLoadManager::OnResponsePlayerSaveData(std::string_view text) {
    BSIPlayerData record;
    std::string error;
    if (!engine::DeserializeRecord(text, record, &error) || !error.empty()) {
        engine::LogError("The player record from the room's master could not be read: " + error);
        return;
    }
    Player* player = Player::Instance();
    if (!player) return;
    player->ResetPlayer();
    LoadPlayerFromData(*player, record);
    // A guest that started the trip gives up its route page with its record on the island.
    IslandManager* islands = IslandManager::Instance();
    if (OnIsland() && islands && islands->isInitiator) {
        islands->isInitiator = false;
        // Runs after LoadPlayerFromData, so the page is taken out of the inventory that was just
        // loaded; the other way round, the load could bring it back.
        if (player->Inventory) player->Inventory->RemoveRouteList(islands->LastIslandData);
    }
    if (!OnIsland() && player->fpsController) {
        // Read after the load has already warped the player, so the nearest floor is sought from
        // the recorded place. A floor at height 0.2 puts the player at 1.2.
        const engine::Vector3 place = player->fpsController->transform().position();
        if (const Torvane::Building::BasePoolingBuilding* floor = GetNearestFloor(place))
            player->fpsController->WarpToPosition(floor->transform().position() + kAboveFloor);
    }
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) {
        ui->BottomPanelWindow->UpdateViewAllSlots();
        StartRoutine(SelectFirstSlot());
    }
}

engine::Routine SaveLoadManager::SelectFirstSlot() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->BottomPanelWindow) co_return;
    // Slot 1 goes first so that the later call for slot 0 is a real change of selection.
    ui->BottomPanelWindow->SelectSlot(1);
    co_await engine::WaitForSeconds(kFirstSlotReselectDelay);
    if (ui->BottomPanelWindow) ui->BottomPanelWindow->SelectSlot(0);
}

void SaveLoadManager::UpdatePlayerSaveData(const PlayerSaveData& data) {
    const Player* local = Player::Instance();
    if (local && !local->IsHostPlayer()) {
        if (auto* view = local->GetComponent<PlayerDataView>()) view->SendData();
        return;
    }
    // The host's own record is made here when it has none yet.
    BSIPlayerData& record = playerRecords[data.playerKey];
    // On an island the record keeps its last place on the raft, because the current position
    // belongs to the island.
    if (!OnIsland()) {
        record.WritePlayerPos(data.playerPos);
        record.WritePlayerRotation(data.playerRotation);
    }
    if (data.stats) record.WritePlayerStats(*data.stats);
    record.WriteMainPlayerSlots(data.mainInventory);
    record.WriteAdditionalSlots(data.additionalInventory);
}

void SaveLoadManager::WritePlayerSaveData(BSIPlayerData record, const std::string& saveKey) {
    if (!IsFileNameSaveKey(saveKey)) {
        engine::LogWarning("A guest's report under the key '" + saveKey +
                           "' is dropped: it is not a plain file name");
        return;
    }
    // Zero stands for "nothing to keep". The old place has to be copied out here, as the
    // assignment below overwrites the record it comes from.
    engine::Vector3 kept{0.0f, 0.0f, 0.0f};
    if (OnIsland())
        if (const BSIPlayerData* old = GetCachedPlayerData(saveKey))
            kept = old->playerStats.playerSpawnPoint.ToVector();
    BSIPlayerData& stored = playerRecords[saveKey] = std::move(record);
    // The limit is a squared length, so 1e-10 means 0.00001 units from the origin. An old place of
    // (3, 0, 4) gives 25 and is put back over the reported one.
    if (engine::SqrMagnitude(kept) >= kSamePlaceSqrDistance) stored.WritePlayerPos(kept);
}
