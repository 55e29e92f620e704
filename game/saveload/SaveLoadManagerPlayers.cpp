/*
 * Reads the player records of a slot into playerRecords and looks them up by key.
 * LoadAllPlayersData empties the map, lists the slot's Players folder and passes each file to
 * GetSavePlayerData. A file that cannot be parsed is first copied aside, then replaced by a record
 * of the local player's state and read once more. When no record can be had, the result is empty
 * and the key is left out of the map.
 */
#include <exception>
#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/DamagedFiles.hpp"
#include "engine/storage/DeviceFolder.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"

namespace {

std::optional<BSIPlayerData> ParsePlayer(const std::string& text) {
    BSIPlayerData record;
    std::string error;
    // A reported error rejects the record even if the call succeeds. The optional returned here is
    // therefore never empty; failure travels as an exception.
    if (!engine::DeserializeRecord(text, record, &error) || !error.empty()) throw std::runtime_error(error);
    return record;
}

// Keeps the unreadable file in the device folder, under a name the Players listing never reads.
bool KeepDamagedPlayerFile(const std::string& path, int32_t slot, const std::string& file) {
    const std::string& data = engine::App::Current().application().persistentDataPath;
    std::string error;
    bool kept = false;
    try {
        // The copy's name carries the slot, so abc.json from slot 2 becomes Slot2-abc.json and
        // does not clash with the same player's file from another slot.
        kept =
            engine::files::KeepDamagedCopy(Torvane::z_SaveStore::FileOf(path), engine::DeviceFolderOf(data),
                                           "Slot" + std::to_string(slot) + "-" + file, &error)
                .has_value();
    } catch (const std::exception& failure) {
        // A thrown failure ends as the same false result, so the caller has one check to make.
        error = failure.what();
    }
    if (!kept) engine::LogError("The damaged player file '" + path + "' is left as it is: " + error);
    return kept;
}

}  // namespace

std::string SaveLoadManager::GetPlayerReadPath(int32_t slot, std::string_view file) {
    std::string path = "Saves/" + std::to_string(slot) + "/Players/" + std::string(file);
    Scripts::Utils::Sugar::SavableHelper::AddEncryptTagIfSupported(path, true);
    return path;
}

const BSIPlayerData* SaveLoadManager::GetCachedPlayerData(std::string_view saveKey) const {
    const auto found = playerRecords.find(std::string(saveKey));
    return found == playerRecords.end() ? nullptr : &found->second;
}

engine::Task<std::optional<BSIPlayerData>> SaveLoadManager::GetSavePlayerData(std::string file,
                                                                              int32_t slot) {
    const std::string path = GetPlayerReadPath(slot, file);
    if (!Torvane::z_SaveStore::Exists(path)) co_return std::nullopt;
    const std::string text = co_await Torvane::z_SaveStore::Load(path);
    if (text.empty()) co_return std::nullopt;
    try {
        co_return ParsePlayer(text);
    } catch (const std::exception& failure) {
        engine::LogError(std::string("Error loading player data: ") + failure.what());
    }
    // Recovery stands after the handler because C++ does not allow co_await inside a catch block.
    // If no copy could be kept, the damaged file is not overwritten.
    if (!KeepDamagedPlayerFile(path, slot, file)) co_return std::nullopt;
    try {
        Player* player = Player::Instance();
        if (!player) throw std::runtime_error("there is no local player to take a record from");
        BSIPlayerData record;
        record.WritePlayerState(player->GetSaveData());
        Torvane::z_SaveStore::Save(
            engine::SerializeRecord(record, Torvane::z_SaveStore::IgnoreSelfLoopJsonSerializerSettings()),
            path);
        // Read back from storage rather than returned directly, so the result is what the file now
        // really holds.
        co_return ParsePlayer(co_await Torvane::z_SaveStore::Load(path));
    } catch (const std::exception& failure) {
        engine::LogError(std::string("Error loading player data. Try 2.: ") + failure.what());
    }
    co_return std::nullopt;
}

engine::Task<> SaveLoadManager::LoadAllPlayersData(int32_t slot) {
    // Records of the slot loaded before must not be saved into this one. A slot without a Players
    // folder ends with an empty map.
    playerRecords.clear();
    const std::string& data = engine::App::Current().application().persistentDataPath;
    const engine::files::Path folder = engine::files::Path(data) / "Saves" / std::to_string(slot) / "Players";
    if (!engine::files::DirectoryExists(folder)) co_return;
    for (const engine::files::Path& file : engine::files::List(folder, "*.json")) {
        std::optional<BSIPlayerData> record = co_await GetSavePlayerData(file.filename().string(), slot);
        // The name without its extension is the key: abc.json is stored under abc, matching the
        // name GetPlayerSavePath builds.
        const std::string key = file.stem().string();
        if (record)
            playerRecords[key] = std::move(*record);
        else
            playerRecords.erase(key);
    }
}
