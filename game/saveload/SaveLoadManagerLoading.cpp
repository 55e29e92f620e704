/*
 * Loads a save slot and builds the running game from it. LoadGameSlot and ReloadCurrentGame pass
 * through LoadExclusively to ReadAndBuildSlot, which reads the player records, then the world,
 * then creates the environment, the fires and the local player, and finally raises
 * GameStartedLoaded. That order matters, because fires look up built pieces and the player needs
 * both the records and GameConfig. CreateEnvironment picks between rebuilding the saved world and
 * laying a single starting floor. RebuildWorld and LoadPlayerFromData also serve guests who
 * receive their data from a room's master.
 */
#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/building/generated/PieceClasses.hpp"
#include "game/building/pieces/FloorBaseBuilding.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/guided/SeasonalEvents.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "game/saveload/WorldUtils.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/FireDovoIndicator.hpp"
#include "game/ui/popups/SmallPopups.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/assets/z_AssetRegistry.hpp"
#include "game/world/EnemyManager.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/WaveObjectMover.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/effects/ParticleManager.hpp"

using Torvane::Building::Enums::BuildItemId;

namespace {

// Strict lower limit for a recorded height: -0.05 is used as it stands, while -3 is replaced by
// kHeightForFallenPlayers.
constexpr float kLowestSavedHeight = -0.1f;
constexpr float kHeightForFallenPlayers = 100.0f;
constexpr int32_t kUnlockedLevel = 25;

bool OnIsland() {
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    return manager && manager->IsIsland;
}

void SetCreativeFlag(bool creative) {
    if (Torvane::GameManager* manager = Torvane::GameManager::Instance()) manager->IsCreativeMode = creative;
}

void RedrawHotbar() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
}

}  // namespace

engine::Task<> SaveLoadManager::Init() {
    // If the load throws, initialized stays false, since the line after this one is never reached.
    co_await LoadGameSlot(CurrentSaveSlot());
    initialized = true;
}

engine::Task<> SaveLoadManager::LoadGameSlot(int32_t slot) {
    // The lambda is a plain function that returns the task, not a coroutine itself, so the task
    // holds its own copy of the slot and does not depend on the captures.
    co_await LoadExclusively([this, slot]() -> engine::Task<> { return ReadAndBuildSlot(slot); });
}

engine::Task<> SaveLoadManager::ReloadCurrentGame() {
    co_await LoadExclusively([this]() -> engine::Task<> {
        // Done inside the exclusive part, so the pieces stay until a running save or load has
        // ended. The slot is also read only then, after any wait.
        DespawnAllBuildings();
        return ReadAndBuildSlot(CurrentSaveSlot());
    });
}

// A load waits while a split save still writes the slot's files or another load runs, so no
// save mixes two slots' records and no world is built twice.
engine::Task<> SaveLoadManager::LoadExclusively(std::function<engine::Task<>()> load) {
    co_await engine::WaitWhile([this] { return IsSplitSaveRunning() || loadRunning_; });
    // Nothing is awaited between the end of the wait and this line, so a second waiting load sees
    // the flag and keeps waiting.
    loadRunning_ = true;
    try {
        co_await load();
    } catch (...) {
        // Without this reset a failed load would leave the flag set, and each later load would
        // wait forever. The failure still reaches the caller.
        loadRunning_ = false;
        throw;
    }
    loadRunning_ = false;
}

engine::Task<> SaveLoadManager::ReadAndBuildSlot(int32_t slot) {
    // Has to finish before OnPlayerSpawnAsync below, which makes a fresh record for a player whose
    // key is not found.
    co_await LoadAllPlayersData(slot);
    std::string path = GetSavingWorldPath(slot);
    Scripts::Utils::Sugar::SavableHelper::AddEncryptTagIfSupported(path, encryptData);
    LoadWorldSave loaded = co_await WorldUtils::LoadSavingDataWorld(path);
    TakeOwnWorld(std::move(loaded.savingData));
    if (CreateEnvironmentOnAwake) CreateEnvironment(slot, loaded.loadingStatus);
    // Needs the pieces from CreateEnvironment, because each fire is attached to the building its
    // record names.
    LoadingFires();
    if (Player* player = Player::Instance()) co_await OnPlayerSpawnAsync(*player);
    GameStartedLoaded().Raise(slot);
}

engine::Task<> SaveLoadManager::LoadFakeGameSlot() {
    co_await LoadAllPlayersData(0);
    LoadWorldSave fresh = WorldUtils::CreateNewSavingDataWorld();
    TakeOwnWorld(std::move(fresh.savingData));
    if (CreateEnvironmentOnAwake) CreateEnvironment(-1, fresh.loadingStatus);
    if (Player* player = Player::Instance()) co_await OnPlayerSpawnAsync(*player);
    GameStartedLoaded().Raise(-1);
}

void SaveLoadManager::TakeOwnWorld(::SavingData document) {
    SavingData = std::move(document);
    // A world without its own settings leaves the current GameConfig in force, and the creative
    // flag is then set from that.
    if (SavingData.gameConfig) GameConfig = *SavingData.gameConfig;
    SetCreativeFlag(GameConfig.IsCreativeMode);
    isMySave_ = true;
}

void SaveLoadManager::CreateEnvironment(int32_t slot, LoadWorldSaveStatus status) {
    switch (status) {
        case LoadWorldSaveStatus::DamagableSave_CreateNew:
            // The warning window opens only when a backup was made. The new floor is written at
            // once, so the slot holds a readable world again without waiting for the next save.
            if (TryCreateBackupSave(slot)) {
                BaseUIManager* ui = BaseUIManager::Instance();
                if (ui && ui->DamagableSavedGameWindow) ui->DamagableSavedGameWindow->OpenWindow({}, {});
            }
            CreateNewFloor();
            SaveBuildingsFile(slot);
            break;
        case LoadWorldSaveStatus::SaveDoesntExist_CreateNew:
            CreateNewFloor();
            break;
        case LoadWorldSaveStatus::LoadingSuccessfull:
            RebuildWorld(true);
            break;
        case LoadWorldSaveStatus::None:
            break;
    }
    // From here on the steps are common to every status. Weather also receives the status itself,
    // and the raft bounds come last, when the pieces are in place.
    if (WeatherManager* weather = WeatherManager::Instance()) weather->LoadGameConfig(GameConfig, status);
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->ResurrectShark();
    EnemyManager::ForEachSharkDo([this](Shark& shark) { shark.LoadGameConfig(GameConfig.SharkBehavior); });
    if (PropsController* props = PropsController::Instance()) props->LoadGameConfig(GameConfig, false);
    UpdateRaftBounds();
}

// The caller passes true for the player's own loaded slot and false for a world received from a
// room's master.
void SaveLoadManager::RebuildWorld(bool updateIds) {
    if (WeatherManager* weather = WeatherManager::Instance(); weather && SavingData.weatherStats)
        weather->LoadWeather(*SavingData.weatherStats);
    WorldCreatorHelper builder(SavingData, updateIds);
    builder.Fix_0_idFloorDelete();
    builder.Build();
    z_AssetRegistry* registry = z_AssetRegistry::Instance();
    // GetSync may give null, and there may be no registry; in both cases the default-constructed
    // constants are used to connect the zip lines.
    const GameplayConst* loaded = registry ? registry->GetSync<GameplayConst>("") : nullptr;
    const GameplayConst defaults;
    builder.ConnectZipLines(loaded ? *loaded : defaults);
}

void SaveLoadManager::UpdateRaftBounds() {
    if (auto* bounds = Torvane::Dovo::ZaduDevudid::Instance()) bounds->UpdateBounds();
}

void SaveLoadManager::CreateNewFloor() {
    Torvane::EntitiesManager* entities = Torvane::EntitiesManager::Instance();
    if (!entities) {
        engine::LogError("There is no EntitiesManager to take the starting floor from");
        return;
    }
    engine::SceneObject& object = entities->CreateTemplateObject(BuildItemId::Floor);
    SBIFloor record = WorldUtils::StartingFloorRecord();
    // The counter holds the next unused id: at 0 the floor gets id 0, and the increment at the end
    // leaves 1 for the following one.
    record.id = SavingData.floorLastId;
    record.Transform = &object;
    object.transform().SetLocalPosition(record.position.ToVector());
    object.transform().SetLocalRotation(engine::Euler(record.rotation.ToVector()));
    if (auto* wave = object.GetComponent<WaveObjectMover>()) wave->InitWave();
    if (auto* floor = object.GetComponent<Torvane::Building::FloorBaseBuilding>()) {
        floor->Load(record);
        record.baseBuilding = floor;
    }
    if (!SavingData.floors) SavingData.floors.emplace();
    // Moved into the list only after both the object and its building are noted in the record, so
    // the stored entry is linked to the live floor.
    SavingData.floors->push_back(std::move(record));
    ++SavingData.floorLastId;
}

void SaveLoadManager::CreateFloorIfNeed() {
    if (WorldUtils::HasBasement(SavingData)) return;
    // With no basement left, numbering starts again, so the new floor gets id 0. UpdateFloorHP
    // then copies the live floor's state back into its record.
    SavingData.floorLastId = 0;
    CreateNewFloor();
    UpdateFloorHP();
    UpdateRaftBounds();
}

// Records whose piece is gone stay in the list without a fire.
void SaveLoadManager::LoadingFires() {
    if (!SavingData.dovoFires) SavingData.dovoFires.emplace();
    FireDovoStage highest = FireDovoStage::None;
    ParticleManager* effects = ParticleManager::Instance();
    if (CreateEnvironmentOnAwake && effects)
        for (BSIFireDovo& record : *SavingData.dovoFires) {
            Torvane::Building::BasePoolingBuilding* piece = GetBuildingWithID(record.idBuilding);
            if (!piece) continue;
            // A record may come without a model. One is made here because the stage is read
            // through this pointer after the spawn.
            if (!record.currentModel) record.currentModel = std::make_shared<FireDovoModel>();
            Torvane::Building::FireDovo* fire = effects->SpawnLoadedFire(*piece, record.currentModel);
            if (!fire) continue;
            // PutOutFire later finds the burning fire through this link when the piece is removed.
            record.FireDovo = &fire->gameObject();
            highest = std::max(highest, record.currentModel->stageFire);
        }
    // Called even when nothing burns, so the indicator is then told None. With several fires it
    // gets the highest stage.
    if (auto* indicator = Torvane::UI::FireDovoIndicator::Find()) indicator->OnSpawnedNewFire(highest);
}

void SaveLoadManager::DespawnAllBuildings() {
    SavingData.DespawnAllBuildings();
    if (engine::ObjectPool* pool = engine::ObjectPool::Instance()) pool->DespawnAll();
}

void SaveLoadManager::OnPlayerSpawn(Player& player) {
    // The caller does not wait for the result; ReadAndBuildSlot uses the awaitable form instead,
    // so its event comes after the player is set up.
    OnPlayerSpawnAsync(player).Forget();
}

engine::Task<> SaveLoadManager::OnPlayerSpawnAsync(Player& player) {
    z_SaveLoadCustomizationManager* looks = z_SaveLoadCustomizationManager::Instance();
    if (LobbyController::IsPvPRoom()) {
        // The returned record is dropped on purpose of the call: only the reset, the PvP items and
        // the warp matter here, and playerRecords stays untouched.
        CreateNewSaveDataPlayer(player);
        if (looks) {
            player.SetSexPlayerType(looks->model().currentSexPlayerType);
            player.LoadCustomizationFromData(looks->model());
        }
        co_return;
    }
    const std::string key = player.GetPlayerSaveName();
    if (const BSIPlayerData* record = GetCachedPlayerData(key))
        LoadPlayerFromData(player, *record);
    else
        playerRecords[key] = CreateNewSaveDataPlayer(player);
    if (looks) player.LoadCustomizationFromData(looks->model());
}

void SaveLoadManager::LoadPlayerFromData(Player& player, BSIPlayerData record) {
    if (player.Inventory) {
        player.Inventory->LoadMainInventory(record.savingPlayerSlots);
        player.Inventory->LoadAdditionalInventory(record.additionPlayerSlots);
    }
    // On an island the recorded place is skipped, since it is a position on the raft. Inventory
    // and stats are loaded either way.
    if (!OnIsland() && player.fpsController) {
        engine::Vector3 place = record.playerStats.playerSpawnPoint.ToVector();
        if (place.y < kLowestSavedHeight) place.y = kHeightForFallenPlayers;
        player.fpsController->WarpToPosition(place);
        player.fpsController->SetRotation(record.playerStats.playerRotation.ToVector());
    }
    if (player.Stats) player.Stats->LoadStats(record.playerStats);
}

BSIPlayerData SaveLoadManager::CreateNewSaveDataPlayer(Player& player) {
    if (player.Inventory) {
        player.Inventory->ResetPlayerInventory();
        if (LobbyController::IsPvPRoom())
            player.Inventory->AddPvpRoomItems();
        else
            player.Inventory->AddGameItems(GameConfig);
    }
    if (player.Stats) {
        player.Stats->ResetStats();
        // Level 1 is set first and raised to 25 further down when GameConfig.UnlockAllLevels is
        // on.
        player.Stats->SetPlayerLevel(1, false);
        if (player.Stats->learnedDrafts) seasonal_events::CollectSeasonalDrafts(*player.Stats->learnedDrafts);
        if (GameConfig.HungryThirst)
            player.Stats->EnableHungerThirst();
        else
            player.Stats->DisableHungerThirst();
        if (GameConfig.UnlockAllLevels) player.Stats->SetPlayerLevel(kUnlockedLevel, false);
    }
    if (player.fpsController) player.fpsController->WarpToPosition(SavingData.GetPlayerSpawnPoint());
    // Built last, so that the record is taken from a player who already has the items, stats and
    // position set above.
    BSIPlayerData record(player);
    if (player.IsLocal()) RedrawHotbar();
    return record;
}
