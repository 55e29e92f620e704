#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/serial/Record.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"
#include "game/building/pieces/NearestFloor.hpp"
#include "game/player/PlayerSaveData.hpp"
#include "game/saveload/BSIPlayerData.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/saveload/LoadWorldSave.hpp"
#include "game/saveload/PlayerDataDictionary.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/saveload/SavingMetaData.hpp"
#include "game/utils/savable/SavableSingleton.hpp"

class Player;
namespace Torvane::Building {
class DovoGraph;
class LiftBaseBuilding;
class SharkAttackContainer;
}  // namespace Torvane::Building

// The save manager of a world scene: the loaded slot's world document and options, the players'
// records, its play time, and the saves of the world.
namespace engine {
class Sprite;
}

class SaveLoadManager : public Scripts::Utils::Sugar::SavableSingleton<SaveLoadManager> {
public:
    // The save key of the offline player and of a room's host.
    static constexpr std::string_view HOST_PLAYER_SAVE_NAME = "player0";

    // Stays off until the report service exists.
    bool sendBugReportOnBrokenSaveAutomatically = false;
    // A slot load builds the world and restores the fires; when clear only the documents are read.
    bool CreateEnvironmentOnAwake = true;

    ::GameConfig GameConfig = SurvivalGameConfig();  // the options in play
    ::SavingData SavingData;
    // The players' records by save key, written at the next save.
    PlayerDataDictionary playerRecords;

    // Raised before the world is written.
    static engine::Event<>& GameWorldSaved();
    // Raised after every completed slot load with the slot, -1 for the hub's world.
    static engine::Event<int32_t>& GameStartedLoaded();

    // The slot in play, kept in the engine preference "CurrentSaveSlot" and read at every access.
    static int32_t CurrentSaveSlot();
    static void SetSlotSave(int32_t slot);

    // Loads the current slot and marks the manager initialised.
    engine::Task<> Init();
    // Reads the slot's player records and world, builds the world and restores the local player.
    // It waits while a split save still writes or another load runs.
    engine::Task<> LoadGameSlot(int32_t slot);
    // Tears the live world down and loads the current slot, under the same wait.
    engine::Task<> ReloadCurrentGame();
    // A fresh default world for the socket hub.
    engine::Task<> LoadFakeGameSlot();
    // Whether a slot load is running.
    bool IsLoadRunning() const { return loadRunning_; }
    // Whether the world in play came from this peer's own files.
    bool IsMySave() const { return isMySave_; }

    // The live world from the loaded document: a new starting floor for a missing or damaged
    // world (a damaged one is backed up once and written at once), the rebuild of a read one;
    // then the weather, sharks, props and raft bounds take the options.
    void CreateEnvironment(int32_t slot, LoadWorldSaveStatus status);
    // Places the starting floor from the pool and records it under the next id.
    void CreateNewFloor();
    // The starting floor for a world without floors, with the id counter restarted.
    void CreateFloorIfNeed();
    // Every fire record list exists after a load.
    void LoadingFires();
    // Every live piece and every pooled object back to the pool; the documents stay.
    void DespawnAllBuildings();

    // Whether this peer may write the world now: offline or a co-op room's host, with a world of its
    // own files, never in a PvP room.
    bool CanSaveWorldInfo() const;
    // Refreshes the records from the live world and writes the slot's files; with
    // `checkPlayedTime` only after some play, with `splitToSameFrames` one kind of file per frame.
    void SaveAll(bool checkPlayedTime, bool splitToSameFrames);
    // The weather record anew, then the records of the kinds a save refreshes, in save order.
    void UpdateSaveModel();
    // Announces the save and writes the world, player and summary files of the current slot.
    void SaveToFile(bool splitToSameFrames);
    void SaveBuildingsFile(int32_t slot);
    void SavePlayersDatas(int32_t slot);
    void SaveMeta(int32_t slot);
    // Whether a split save is still writing its files.
    bool IsSplitSaveRunning() const { return splitSavesRunning_ > 0; }

    // The live floor piece nearest to the position, or none.
    Torvane::Building::BasePoolingBuilding* GetNearestFloor(const engine::Vector3& position) const {
        return Torvane::Building::GetNearestFloor(SavingData, position);
    }

    // World queries over the document's lists, computed at each call.
    // The horizontal cell of a piece for the lightning choice: x and z rounded, halves to even.
    struct Point {
        int32_t x = 0;
        int32_t y = 0;
        bool operator==(const Point&) const = default;
    };
    static Point GridCellOf(const engine::Vector3& position);
    // The live piece, or the record, of the first node of the building graph with the id.
    Torvane::Building::BasePoolingBuilding* GetBuildingWithID(int32_t id);
    SavingBuildableItem* GetBuildingDataWithID(int32_t id);
    // The bite points of the floor piece nearest to the position, or none.
    Torvane::Building::SharkAttackContainer* GetSharkAttackFloor(const engine::Vector3& position) const;
    // The piece a lightning bolt strikes: an unbroken rod on top of its cell, else the top piece of
    // a random cell among rods, ceilings and square floors; none without floors.
    Torvane::Building::BasePoolingBuilding* GetBuildingLightningHit();
    bool HasDovoNotBrokenThunderTarget() const;
    bool HasDovoThunderTarget() const;
    // The piece of the first lift record with the id, when it is a lift.
    Torvane::Building::LiftBaseBuilding* GetLiftById(int32_t id) const;
    // The base lift nearest to the position (of equally near ones the last); none without one.
    Torvane::Building::LiftBaseBuilding* GetNearestBaseLift(const engine::Vector3& position) const;
    // The lock piece of the first lock record hanging on the parent, when it is a lock.
    Torvane::Building::BasePoolingBuilding* GetLockBaseBuilding(int32_t parentId) const;
    // Floor and metal anchors saved `Downed`.
    int32_t GetCountDownedAnchors() const;
    // The first record of the list for the piece, none for an empty list.
    static BSIFireDovo* GetFireAtBuilding(int32_t buildingId, std::vector<BSIFireDovo>* fires);
    // A fire died: the last record for the piece leaves the list.
    void Notify_FireDie(int32_t buildingId);
    // The removal cascade: the piece and everything on it, type group by type group, lose their
    // fires, burst and go back to their pools; only the first group's resources come back, and
    // only with `returnResources`. Nothing for a piece the graph does not hold.
    void OnRemoveBuildable(const Torvane::Building::DovoGraph& graph,
                           Torvane::Building::BasePoolingBuilding& removeBuilding, bool returnResources);

    // The world's play time, 0 while no document is loaded.
    float GetTimePlayed() const { return SavingData.timePlayed; }
    // The play time of a world document given as JSON; 0 for an empty or unreadable text.
    static float GetPlayedTime(std::string_view worldJson);

    // The summary of a loaded world; the host's level comes from the record under "player0".
    SavingMetaData GetMetaFromSave(const ::SavingData& document) const;
    // Copies the slot's files into its backup folder once; false when a backup of the slot exists.
    bool TryCreateBackupSave(int32_t slot);
    // Deletes the slot's folder with all its files; its backup stays. A failure is logged.
    static void DeleteSaveSlot(int32_t slot);
    // "<persistent data folder>/Saves/<slot>/preview.<extension>".
    static std::string GetPreviewSlotPath(int32_t slot, std::string_view extension);
    static void SavePreviewForSlot(int32_t slot, std::span<const uint8_t> jpegBytes);
    // The slot's preview ("jpg", else "png") as a 100 x 100 picture; null when the slot has none or
    // its picture does not decode (logged).
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadPreviewSlot(int32_t slot);

    static std::string GetSavingWorldPath(int32_t slot);
    static std::string GetSavingWorldMetaPath(int32_t slot);
    static std::string GetPlayerSavePath(int32_t slot, std::string_view saveKey);
    // A save key becomes a file name only when it is 1 to 128 characters of letters, digits, '_'
    // and '-'; any other key stays in the table only.
    static bool IsFileNameSaveKey(std::string_view saveKey);

    // The save helpers by file name under "Saves/".
    static std::string PrepareFilename(std::string_view file, bool encrypt);
    static bool HasSave(std::string_view file, bool encrypt);
    static void WriteFile(std::string_view file, std::string_view text, bool useTempFile, bool encrypt);
    template <typename T>
    static void Save(std::string_view file, const T& value, bool useTempFile, bool encrypt) {
        WriteFile(file, engine::SerializeRecord(value), useTempFile, encrypt);
    }

    // The kind refreshes: each runs UpdateSavingData on every record of its list, in list order.
    void FloorTorchUpdate();
    void UpdateWatermakers();
    void UpdateBigWatermakers();
    void UpdateFloorHP();
    void UpdateAnchorFloor();
    void UpdateGarlands();
    void UpdateTorches();
    void UpdatePalmBox();
    void FurnacesBigUpdate();
    void KaminsUpdate();
    void UpdateWaterCollectors();
    void UpdateFireplaces();
    void UpdateGardenBox();
    void UpdateLamps();
    void UpdateSmelters();
    void AquariumsUpdate();
    void ThunderTargetUpdate();
    void UpdateIslandScanners();
    void UpdateKayaks();
    void PumpkinFloorTorchUpdate();
    void ChristmasTreeUpdate();
    void UpdateThunderChargers();
    void UpdateWaterBarrels();
    void UpdateAnchorMetal();
    void UpdateFishNets();

    // The table becomes the records of the slot's player files, by file name; a file that gives no
    // record leaves its key out.
    engine::Task<> LoadAllPlayersData(int32_t slot);
    // One player file of the slot, read with the encryption tag; none for a missing or empty file.
    // An unreadable one is kept aside in the device folder and replaced by a record of the local
    // player's state.
    engine::Task<std::optional<BSIPlayerData>> GetSavePlayerData(std::string file, int32_t slot);
    const BSIPlayerData* GetCachedPlayerData(std::string_view saveKey) const;
    // "Saves/{slot}/Players/{file}?encrypt=true".
    static std::string GetPlayerReadPath(int32_t slot, std::string_view file);
    void ClearAllSavePlayerData() { playerRecords.clear(); }
    // On the host: the snapshot's place (not on an island), statistics and cells into that
    // player's record at once. On a guest: the report view sends them to the master.
    void UpdatePlayerSaveData(const PlayerSaveData& data);

    // The world as sent to a joining guest: JSON without indentation.
    std::string GetWorldSaveData() const;
    // A guest's record as sent to it, made as a new start when the table has none, always at the
    // host's level and experience; none for a key that is not a plain file name.
    std::optional<std::string> GetPlayerSaveData(Player& guest, const std::string& saveKey);
    // The master's world arrives: this peer stops saving, the live world is torn down and the
    // received one built with the master's ids; an unreadable text leaves no raft.
    void OnResponseWorldSaveData(std::string_view text);
    // The guest's own record arrives: applied to the local player, who then stands on the floor
    // nearest to it; the record is not kept.
    void OnResponsePlayerSaveData(std::string_view text);
    // On the master: a guest's reported record replaces its old one; on an island the old place
    // stays. A key that is not a plain file name is dropped.
    void WritePlayerSaveData(BSIPlayerData record, const std::string& saveKey);
    void OnPlayerSpawn(Player& player);
    // Gives a spawned player its record, or a new start that is stored (never in a PvP room).
    engine::Task<> OnPlayerSpawnAsync(Player& player);
    // Cells, place (not on an island; a height below -0.1 becomes 100) and statistics.
    void LoadPlayerFromData(Player& player, BSIPlayerData record);
    // Resets the player to a new start at the world's spawn point and returns its record.
    BSIPlayerData CreateNewSaveDataPlayer(Player& player);
    // Before a scene trip: the quit-time save is blocked and every pooled object despawned.
    void OnStartTravelScene();
    // After it: saving is allowed again.
    void OnEndTravelScene();

    // The save after the local player respawned.
    void OnPlayerRespawn() { SaveAll(true, false); }

protected:
    // While enabled it saves after each respawn of the player spawner.
    void OnEnable() override;
    void OnDisable() override;
    // Counts play time and the tutorial stage's time in playing states.
    void Update() override;

private:
    using Scripts::Utils::Sugar::SavableSingleton<SaveLoadManager>::WriteFile;

    engine::Routine SaveToFileSplit();
    // Hotbar cell 1, then cell 0 half a second later, so the active cell is drawn anew.
    engine::Routine SelectFirstSlot();
    engine::Task<> LoadExclusively(std::function<engine::Task<>()> load);
    engine::Task<> ReadAndBuildSlot(int32_t slot);
    // The document of this peer's own files becomes the world in play.
    void TakeOwnWorld(::SavingData document);
    // The weather takes the document's record, then the pieces are built from the pools.
    void RebuildWorld(bool updateIds);
    static void UpdateRaftBounds();
    void WritePlayerFile(int32_t slot, const std::string& saveKey, const BSIPlayerData& record);

    // This peer's own world; a world received from a room's master is not.
    bool isMySave_ = true;
    int32_t splitSavesRunning_ = 0;
    bool loadRunning_ = false;
};
