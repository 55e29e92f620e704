#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"
#include "engine/serial/Record.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"
#include "game/building/pieces/NearestFloor.hpp"
#include "game/player/PlayerSaveData.hpp"
#include "game/saveload/BSIPlayerData.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/saveload/SavingMetaData.hpp"
#include "game/utils/savable/SavableSingleton.hpp"

class Player;

// The save manager of a world scene: the loaded slot's world document and options, the players'
// records, its play time, and the saves of the world.
class SaveLoadManager : public Scripts::Utils::Sugar::SavableSingleton<SaveLoadManager> {
public:
    // The save key of the offline player and of a room's host.
    static constexpr std::string_view HOST_PLAYER_SAVE_NAME = "player0";

    // Stays off until the report service exists.
    bool sendBugReportOnBrokenSaveAutomatically = false;

    ::GameConfig GameConfig = SurvivalGameConfig();  // the options in play
    ::SavingData SavingData;
    // The players' records by save key, written at the next save.
    std::map<std::string, BSIPlayerData> playerRecords;

    // Raised before the world is written.
    static engine::Event<>& GameWorldSaved();

    // The slot in play, kept in the engine preference "CurrentSaveSlot" and read at every access.
    static int32_t CurrentSaveSlot();
    static void SetSlotSave(int32_t slot);

    // Loads the current slot and marks the manager initialised.
    engine::Task<> Init();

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

    // The world's play time, 0 while no document is loaded.
    float GetTimePlayed() const { return SavingData.timePlayed; }
    // The play time of a world document given as JSON; 0 for an empty or unreadable text.
    static float GetPlayedTime(std::string_view worldJson);

    // The summary of a loaded world; the host's level comes from the record under "player0".
    SavingMetaData GetMetaFromSave(const ::SavingData& document) const;
    // Copies the slot's files into its backup folder once; false when a backup of the slot exists.
    bool TryCreateBackupSave(int32_t slot);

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
    // Copies the snapshot's place and cells into that player's record at once.
    void UpdatePlayerSaveData(const PlayerSaveData& data);
    // Restores the spawned local player from its record.
    engine::Task<> OnPlayerSpawnAsync(Player& player);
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
    void WritePlayerFile(int32_t slot, const std::string& saveKey, const BSIPlayerData& record);

    // This peer's own world; a world received from a room's master is not.
    bool isMySave_ = true;
    int32_t splitSavesRunning_ = 0;
};
