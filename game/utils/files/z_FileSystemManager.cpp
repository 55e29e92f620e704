#include "game/utils/files/z_FileSystemManager.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/storage/SafePath.hpp"

namespace {

constexpr size_t kMaxFolderNameLength = 128;

struct TempFolderCounter {
    int32_t nextTempId = 0;
};

int32_t& NextTempIdOfApp() {
    return engine::AppStatic<TempFolderCounter>::Get().nextTempId;
}

bool IsFolderNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

void RefuseFolderName(std::string_view what, std::string_view name) {
    engine::LogError(std::string(what) + ": refused the folder name '" + std::string(name) +
                     "'; a folder name is at most 128 letters, digits, '_' and '-'");
}

}  // namespace

bool z_FileSystemManager::IsValidFolderName(std::string_view name) {
    return name.size() <= kMaxFolderNameLength && std::ranges::all_of(name, IsFolderNameCharacter);
}

int32_t z_FileSystemManager::nextTempId() {
    return NextTempIdOfApp();
}

std::string z_FileSystemManager::GetPersistentDataPath() {
    return engine::App::Current().application().persistentDataPath;
}

void z_FileSystemManager::SetRootFolder(std::string newRootFolderName) {
    if (!IsValidFolderName(newRootFolderName)) return RefuseFolderName("SetRootFolder", newRootFolderName);
    engine::LogInfo("SetRootFolder: " + newRootFolderName);
    rootFolder = std::move(newRootFolderName);
}

void z_FileSystemManager::SetPlayerFolder(std::string newPlayerFolderName) {
    if (!IsValidFolderName(newPlayerFolderName))
        return RefuseFolderName("SetPlayerFolder", newPlayerFolderName);
    engine::LogInfo("SetPlayerFolder: " + newPlayerFolderName);
    playerFolderName = std::move(newPlayerFolderName);
}

void z_FileSystemManager::ClearTemp() {
    On(GetPersistentDataPath() + "/" + rootFolder + "/" + tempFolder).DeleteAll();
}

std::string z_FileSystemManager::GetTempFilename() const {
    return "_temp_." + std::to_string(engine::SharedRandom().Range(1000000, 9999990)) + ".tmp";
}

z_FileSystem z_FileSystemManager::GetFileSystem(z_FileSystemType type) {
    switch (type) {
        case z_FileSystemType::Device:
            return GetGameFileSystem();
        case z_FileSystemType::Temp:
            return GetTempFileSystem();
        case z_FileSystemType::PlayerSynced:
            return GetSyncedPlayerFileSystem();
        case z_FileSystemType::PlayerNotSynced:
            return GetNotSyncedPlayerFileSystem();
    }
    throw std::out_of_range("type: the file-system type " + std::to_string(static_cast<int32_t>(type)) +
                            " is out of range");
}

z_FileSystem z_FileSystemManager::GetTempFileSystem() {
    const int32_t number = NextTempIdOfApp()++;
    return On(GetPersistentDataPath() + "/" + rootFolder + "/" + tempFolder + "/" + std::to_string(number));
}

z_FileSystem z_FileSystemManager::GetGameFileSystem() {
    return CreateFileSystemInternal({});
}

z_FileSystem z_FileSystemManager::GetSyncedPlayerFileSystem(std::string_view folder) {
    return PlayerFileSystem(syncedFolder, folder);
}

z_FileSystem z_FileSystemManager::GetNotSyncedPlayerFileSystem(std::string_view folder) {
    return PlayerFileSystem(notSyncedFolder, folder);
}

z_FileSystem z_FileSystemManager::PlayerFileSystem(const std::string& playerSubfolder,
                                                   std::string_view folder) {
    if (folder.empty()) return CreatePlayerFileSystemInternal(playerSubfolder);
    std::string error;
    if (!engine::files::ResolveInside(playerSubfolder, folder, &error)) throw std::invalid_argument(error);
    return CreatePlayerFileSystemInternal(playerSubfolder + "/" + std::string(folder));
}

z_FileSystem z_FileSystemManager::CreateFileSystemInternal(std::string_view folder) {
    return On(GetPersistentDataPath() + "/" + rootFolder + "/" + std::string(folder));
}

z_FileSystem z_FileSystemManager::CreatePlayerFileSystemInternal(std::string_view folder) {
    return On(GetPersistentDataPath() + "/" + rootFolder + "/" + playerFolderName + "/" +
              std::string(folder));
}

void z_FileSystemManager::RenamePlayerFolder(std::string_view from, std::string_view to) {
    for (const std::string_view name : {from, to})
        if (name.empty() || !IsValidFolderName(name)) return RefuseFolderName("RenamePlayerFolder", name);
    const z_FileSystem device = GetGameFileSystem();
    if (device.IsDirectoryExists(from)) device.MoveDirectory(from, to);
}
