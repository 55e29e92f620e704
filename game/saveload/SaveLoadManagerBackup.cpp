#include <exception>
#include <filesystem>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

std::filesystem::path SavesFolder() {
    return std::filesystem::path(engine::App::Current().application().persistentDataPath) / "Saves";
}

}  // namespace

SavingMetaData SaveLoadManager::GetMetaFromSave(const ::SavingData& document) const {
    SavingMetaData meta;
    meta.daysGone = document.weatherStats ? document.weatherStats->days : 0;
    if (document.gameConfig) {
        meta.isCreative = document.gameConfig->IsCreativeMode;
        meta.friendlyFire = document.gameConfig->FriendlyFire;
        meta.hungerThirst = document.gameConfig->HungryThirst;
        meta.endlessResources = document.gameConfig->StartingResources == ::StartingResources::Infinity;
    }
    meta.playedTime = document.timePlayed;
    meta.floorLastId = document.floorLastId;
    const auto host = playerRecords.find(std::string(HOST_PLAYER_SAVE_NAME));
    if (host != playerRecords.end()) meta.playerLevel = host->second.playerStats.lvl;
    return meta;
}

bool SaveLoadManager::TryCreateBackupSave(int32_t slot) {
    const std::filesystem::path slotFolder = SavesFolder() / std::to_string(slot);
    const std::filesystem::path backup = SavesFolder() / "Backups" / std::to_string(slot);
    if (engine::files::DirectoryExists(backup)) return false;
    std::string error;
    if (!engine::files::CreateDirectories(backup, &error)) {
        engine::LogError("The backup of save slot " + std::to_string(slot) + " could not be made: " + error);
        return false;
    }
    try {
        namespace MyUtils = Kestrix::Utils::MyUtils;
        MyUtils::DirectoryCopy(slotFolder, backup, false, true, "*.json");
        for (const auto& folder :
             engine::files::List(slotFolder, "*", false, engine::files::ListKind::Directories))
            MyUtils::DirectoryCopy(folder, backup / folder.filename(), true, true);
    } catch (const std::exception& failure) {
        // No half backup stays, so the next damage found tries again.
        engine::LogError("The backup of save slot " + std::to_string(slot) + " failed: " + failure.what());
        engine::files::DeleteDirectoryRecursive(backup);
        return false;
    }
    return true;
}
