/*
 * Looks after what surrounds a save slot: its summary, its one backup, its deletion and its
 * preview picture. A slot lives in Saves/<slot> and its backup in Saves/Backups/<slot>, outside
 * the slot's folder, so deleting a slot leaves the backup alone. Failures while backing up,
 * deleting or loading a preview are logged, and the caller gets false, null or nothing instead of
 * an exception from the copy or the picture loader.
 */
#include <exception>
#include <filesystem>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/storage/Files.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

std::filesystem::path SavesFolder() {
    return std::filesystem::path(engine::App::Current().application().persistentDataPath) / "Saves";
}

}  // namespace

SavingMetaData SaveLoadManager::GetMetaFromSave(const ::SavingData& document) const {
    SavingMetaData meta;
    // The weather and the options may both be absent from a document; the days then count as 0 and
    // the option fields keep the defaults of the summary.
    meta.daysGone = document.weatherStats ? document.weatherStats->days : 0;
    if (document.gameConfig) {
        meta.isCreative = document.gameConfig->IsCreativeMode;
        meta.friendlyFire = document.gameConfig->FriendlyFire;
        meta.hungerThirst = document.gameConfig->HungryThirst;
        meta.endlessResources = document.gameConfig->StartingResources == ::StartingResources::Infinity;
    }
    meta.playedTime = document.timePlayed;
    meta.floorLastId = document.floorLastId;
    // The level comes from the manager's player table, not from the document passed in, so the
    // table has to hold the records of the same world. Without a host record the level keeps its
    // default.
    const auto host = playerRecords.find(std::string(HOST_PLAYER_SAVE_NAME));
    if (host != playerRecords.end()) meta.playerLevel = host->second.playerStats.lvl;
    return meta;
}

bool SaveLoadManager::TryCreateBackupSave(int32_t slot) {
    const std::filesystem::path slotFolder = SavesFolder() / std::to_string(slot);
    const std::filesystem::path backup = SavesFolder() / "Backups" / std::to_string(slot);
    // The folder itself marks that a backup exists, so a later state of the slot cannot replace
    // the first copy.
    if (engine::files::DirectoryExists(backup)) return false;
    std::string error;
    if (!engine::files::CreateDirectories(backup, &error)) {
        engine::LogError("The backup of save slot " + std::to_string(slot) + " could not be made: " + error);
        return false;
    }
    try {
        namespace MyUtils = Kestrix::Utils::MyUtils;
        // The pattern limits the slot's top level to JSON files, which leaves the preview picture
        // out. The loop then copies each folder under its own name, for example Saves/3/Players to
        // Saves/Backups/3/Players.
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

void SaveLoadManager::DeleteSaveSlot(int32_t slot) {
    const std::filesystem::path folder = SavesFolder() / std::to_string(slot);
    // A slot that has no folder counts as deleted already, and nothing is logged.
    if (!engine::files::DirectoryExists(folder)) return;
    std::string error;
    if (!engine::files::DeleteDirectoryRecursive(folder, &error))
        engine::LogError("The folder of slot " + std::to_string(slot) + " could not be deleted: " + error);
}

std::string SaveLoadManager::GetPreviewSlotPath(int32_t slot, std::string_view extension) {
    return (SavesFolder() / std::to_string(slot) / ("preview." + std::string(extension))).string();
}

void SaveLoadManager::SavePreviewForSlot(int32_t slot, std::span<const uint8_t> jpegBytes) {
    // The extension is the one LoadPreviewSlot tries first, so a newly saved picture takes
    // precedence over a png in the same folder.
    Torvane::z_SaveStore::Save(jpegBytes, GetPreviewSlotPath(slot, "jpg"));
}

engine::Task<std::shared_ptr<engine::Sprite>> SaveLoadManager::LoadPreviewSlot(int32_t slot) {
    // The path is a local of the coroutine, so it stays alive while the texture load is awaited.
    std::string path = GetPreviewSlotPath(slot, "jpg");
    if (!engine::files::FileExists(path)) path = GetPreviewSlotPath(slot, "png");
    // The path may have just changed to the png, so it is checked again; a slot without a picture
    // is a normal case and is not logged.
    if (!engine::files::FileExists(path)) co_return nullptr;
    std::shared_ptr<engine::Texture2D> texture;
    try {
        texture =
            co_await Torvane::z_SaveStore::LoadTexture(path, 100, 100, engine::TextureFormat::RGB24, false);
    } catch (const std::exception& failure) {
        engine::LogError("The preview of slot " + std::to_string(slot) +
                         " could not be loaded: " + failure.what());
        co_return nullptr;
    }
    if (!texture) co_return nullptr;
    // The size is read into its own variable before the texture is moved into the sprite; reading
    // it among the arguments of that call could touch an already emptied pointer.
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
    co_return engine::Sprite::Create(std::move(texture), whole, engine::Vector2(0.0f, 0.0f), 100.0f);
}
