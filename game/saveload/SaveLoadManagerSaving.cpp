/*
 * Decides whether the world may be saved, brings its records up to date and writes a slot's world
 * file, player files and summary. SaveAll asks CanSaveWorldInfo, refreshes SavingData from the
 * live pieces unless the player is on an island, and hands over to SaveToFile. That writes
 * everything in one go or starts SaveToFileSplit, which spreads the work over frames and counts
 * itself in splitSavesRunning_. The path helpers settle where the files lie, and IsFileNameSaveKey
 * settles which player keys may become file names.
 */
#include <exception>

#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/TempFileWrite.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/files/z_JsonSerializerSettings.hpp"
#include "game/world/WeatherManager.hpp"

using Scripts::Utils::Sugar::SavableHelper;

namespace {

constexpr size_t kMaxSaveKeyLength = 128;

// Every record of a kind copies its live piece's state.
template <typename List>
void RefreshRecords(List& list) {
    // ListOf gives null for a list the world does not have, and such a list is left absent rather
    // than created empty.
    auto* records = SavingData::ListOf(list);
    if (!records) return;
    for (auto& record : *records) record.UpdateSavingData();
}

void LogFailedWrite(const std::exception& failure) {
    engine::LogError(std::string("The world could not be saved: ") + failure.what());
}

}  // namespace

// Only the owner of the world may write it. Someone who was in a room without being its master, an
// online player who is not the host, and anyone in or coming from PvP are refused. The last test
// stops a world received from a room's master from landing in the guest's own slot.
bool SaveLoadManager::CanSaveWorldInfo() const {
    const Player* player = Player::Instance();
    if (!player) return false;
    if (LobbyController::WasInRoom() && !LobbyController::WasMasterClient()) return false;
    if (player->IsOnlinePlayer() && !player->IsHostPlayer()) return false;
    if (LobbyController::IsPvPRoom() || LobbyController::WasInPvP()) return false;
    return isMySave_;
}

void SaveLoadManager::SaveAll(bool checkPlayedTime, bool splitToSameFrames) {
    if (!CanSaveWorldInfo()) return;
    // With the check on, a world that has not been played yet is skipped: a play time of 0 writes
    // nothing, while 0.1 goes through.
    if (checkPlayedTime && SavingData.timePlayed <= 0.0f) return;
    const Torvane::GameManager* manager = Torvane::GameManager::Instance();
    // On an island the records are written as they last stood, without being refreshed from live
    // pieces.
    if (!manager || !manager->IsIsland) UpdateSaveModel();
    SaveToFile(splitToSameFrames);
}

// SaveToFile writes SavingData as it finds it, so this has to run first or the file would hold
// older piece states.
void SaveLoadManager::UpdateSaveModel() {
    if (const WeatherManager* weather = WeatherManager::Instance())
        SavingData.weatherStats = weather->GetModelSave();
    FloorTorchUpdate();
    UpdateWatermakers();
    UpdateBigWatermakers();
    UpdateFloorHP();
    UpdateAnchorFloor();
    UpdateGarlands();
    UpdateTorches();
    UpdatePalmBox();
    FurnacesBigUpdate();
    KaminsUpdate();
    UpdateWaterCollectors();
    UpdateFireplaces();
    UpdateGardenBox();
    UpdateLamps();
    UpdateSmelters();
    AquariumsUpdate();
    ThunderTargetUpdate();
    UpdateIslandScanners();
    UpdateKayaks();
    RefreshRecords(SavingData.mills);
}

void SaveLoadManager::FloorTorchUpdate() {
    RefreshRecords(SavingData.floorTorches);
}
void SaveLoadManager::UpdateWatermakers() {
    RefreshRecords(SavingData.waterMakers);
}
void SaveLoadManager::UpdateBigWatermakers() {
    RefreshRecords(SavingData.bigWatermakers);
}
// Floors are kept in four lists by shape and material, and all four are refreshed together.
// CreateFloorIfNeed relies on this too, after it lays a new starting floor.
void SaveLoadManager::UpdateFloorHP() {
    RefreshRecords(SavingData.floors);
    RefreshRecords(SavingData.floorLogs);
    RefreshRecords(SavingData.floorTriangles);
    RefreshRecords(SavingData.floorLogTriangles);
}
void SaveLoadManager::UpdateAnchorFloor() {
    RefreshRecords(SavingData.anchorFloors);
}
void SaveLoadManager::UpdateGarlands() {
    RefreshRecords(SavingData.christmasGarlands);
}
void SaveLoadManager::UpdateTorches() {
    RefreshRecords(SavingData.torches);
}
void SaveLoadManager::UpdatePalmBox() {
    RefreshRecords(SavingData.palmBoxs);
}
void SaveLoadManager::FurnacesBigUpdate() {
    RefreshRecords(SavingData.furnacesBig);
}
void SaveLoadManager::KaminsUpdate() {
    RefreshRecords(SavingData.kamins);
}
void SaveLoadManager::UpdateWaterCollectors() {
    RefreshRecords(SavingData.waterCollectors);
}
void SaveLoadManager::UpdateFireplaces() {
    RefreshRecords(SavingData.furnaces);
}
void SaveLoadManager::UpdateGardenBox() {
    RefreshRecords(SavingData.gardenBoxes);
}
void SaveLoadManager::UpdateLamps() {
    RefreshRecords(SavingData.lamps);
}
void SaveLoadManager::UpdateSmelters() {
    RefreshRecords(SavingData.smelters);
}
void SaveLoadManager::AquariumsUpdate() {
    RefreshRecords(SavingData.aquariums);
}
void SaveLoadManager::ThunderTargetUpdate() {
    RefreshRecords(SavingData.thunderTargets);
}
void SaveLoadManager::UpdateIslandScanners() {
    RefreshRecords(SavingData.islandScanners);
}
void SaveLoadManager::UpdateKayaks() {
    RefreshRecords(SavingData.kayaks);
}
void SaveLoadManager::PumpkinFloorTorchUpdate() {
    RefreshRecords(SavingData.pumpkinTorches);
}
void SaveLoadManager::ChristmasTreeUpdate() {
    RefreshRecords(SavingData.christmasTrees);
}
void SaveLoadManager::UpdateThunderChargers() {
    RefreshRecords(SavingData.thunderChargers);
}
void SaveLoadManager::UpdateWaterBarrels() {
    RefreshRecords(SavingData.waterBarrels);
}
void SaveLoadManager::UpdateAnchorMetal() {
    RefreshRecords(SavingData.anchorMetals);
}
void SaveLoadManager::UpdateFishNets() {
    RefreshRecords(SavingData.fishNets);
}

void SaveLoadManager::SaveToFile(bool splitToSameFrames) {
    // Raised before anything is written, so it marks the start of a save and says nothing about
    // its success.
    GameWorldSaved().Raise();
    if (splitToSameFrames) {
        StartRoutine(SaveToFileSplit());
        return;
    }
    // On this path a failed write is not caught here and reaches the caller, unlike in the split
    // version, which logs it.
    const int32_t slot = CurrentSaveSlot();
    SaveBuildingsFile(slot);
    SavePlayersDatas(slot);
    SaveMeta(slot);
}

// The world file at once, the player files a frame later and the summary a frame after that.
engine::Routine SaveLoadManager::SaveToFileSplit() {
    // A counter and not a flag, because a second save can start before the first has finished its
    // frames. LoadExclusively waits until no split save is running.
    ++splitSavesRunning_;
    // Read once, so the three parts go to the same slot even if the current slot changes between
    // frames.
    const int32_t slot = CurrentSaveSlot();
    try {
        SaveBuildingsFile(slot);
        co_await engine::WaitForNextFrame();
        SavePlayersDatas(slot);
        co_await engine::WaitForNextFrame();
        SaveMeta(slot);
    } catch (const std::exception& failure) {
        // A failure skips the parts still to come: if the world file cannot be written, neither
        // players nor summary follow. Control then goes on to the decrement, so loads are not held
        // up.
        LogFailedWrite(failure);
    }
    --splitSavesRunning_;
}

void SaveLoadManager::SaveBuildingsFile(int32_t slot) {
    WriteFile(true, engine::SerializeRecord(SavingData, z_JsonSerializerSettings::classic().writeOptions()),
              GetSavingWorldPath(slot));
}

void SaveLoadManager::SavePlayersDatas(int32_t slot) {
    // Nothing is written while the map is empty, as before any player has been loaded or spawned.
    if (playerRecords.empty()) return;
    // Must come before the loop, because it can add the host's record to the very map the loop
    // walks through.
    if (Player* local = Player::Instance()) UpdatePlayerSaveData(local->GetSaveData());
    for (const auto& [saveKey, record] : playerRecords) {
        // Checked again at this point since keys also enter the map from file names and from
        // UpdatePlayerSaveData, which do not test them. The other records are still written.
        if (!IsFileNameSaveKey(saveKey)) {
            engine::LogWarning("The player record under the key '" + saveKey +
                               "' is kept in memory only: the key is not a plain file name");
            continue;
        }
        WritePlayerFile(slot, saveKey, record);
    }
}

void SaveLoadManager::WritePlayerFile(int32_t slot, const std::string& saveKey, const BSIPlayerData& record) {
    WriteFile(true,
              engine::SerializeRecord(record, Torvane::z_SaveStore::IgnoreSelfLoopJsonSerializerSettings()),
              GetPlayerSavePath(slot, saveKey));
}

void SaveLoadManager::SaveMeta(int32_t slot) {
    WriteFile(true,
              engine::SerializeRecord(GetMetaFromSave(SavingData),
                                      z_JsonSerializerSettings::classic().writeOptions()),
              GetSavingWorldMetaPath(slot));
}

// Parses the whole world text to get one number. Empty text gives 0 silently, and unreadable text
// gives 0 with a log entry, so a caller cannot tell either from a world not yet played.
float SaveLoadManager::GetPlayedTime(std::string_view worldJson) {
    if (worldJson.empty()) return 0.0f;
    ::SavingData document;
    std::string error;
    if (!engine::DeserializeRecord(worldJson, document, &error)) {
        engine::LogError("The play time of a world could not be read: " + error);
        return 0.0f;
    }
    return document.timePlayed;
}

std::string SaveLoadManager::GetSavingWorldPath(int32_t slot) {
    return "Saves/" + std::to_string(slot) + "/SaveData.json";
}

std::string SaveLoadManager::GetSavingWorldMetaPath(int32_t slot) {
    return "Saves/" + std::to_string(slot) + "/saveDataMeta.json";
}

// Slot 2 and key abc give Saves/2/Players/abc.json. The key goes in unchanged, so it should have
// passed IsFileNameSaveKey first.
std::string SaveLoadManager::GetPlayerSavePath(int32_t slot, std::string_view saveKey) {
    return "Saves/" + std::to_string(slot) + "/Players/" + std::string(saveKey) + ".json";
}

// Accepts 1 to 128 ASCII letters, digits, underscores and hyphens. Dots and slashes are left out,
// so player_7 passes while ../1, which would name a place outside the Players folder, does not.
bool SaveLoadManager::IsFileNameSaveKey(std::string_view saveKey) {
    if (saveKey.empty() || saveKey.size() > kMaxSaveKeyLength) return false;
    for (const char c : saveKey) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

std::string SaveLoadManager::PrepareFilename(std::string_view file, bool encrypt) {
    std::string path = "Saves/" + std::string(file);
    SavableHelper::AddEncryptTagIfSupported(path, encrypt);
    return path;
}

// The encrypt flag takes part in building the path, so it has to match the one the file was
// written with.
bool SaveLoadManager::HasSave(std::string_view file, bool encrypt) {
    return Torvane::z_SaveStore::Exists(PrepareFilename(file, encrypt));
}

// Here file is relative to the Saves folder. A result of GetSavingWorldPath already starts with
// that folder and would get it twice.
void SaveLoadManager::WriteFile(std::string_view file, std::string_view text, bool useTempFile,
                                bool encrypt) {
    Scripts::Utils::Sugar::WriteThroughTempFile(text, "Saves/" + std::string(file), useTempFile, encrypt);
}
