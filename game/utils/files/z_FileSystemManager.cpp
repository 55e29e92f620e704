/*
 * Builds folder paths from the persistent data path and the current folder names, and wraps each
 * in a new z_FileSystem that shares the manager's native file system. A file system handed out
 * earlier therefore keeps its path when a name changes later. The temporary-folder counter and the
 * set of reserved numbers belong to the app, not to the manager, so a replacement manager
 * continues both. StagingFolder enters its number in that set for its lifetime, and ClearTemp
 * consults the set before it deletes.
 */
#include "game/utils/files/z_FileSystemManager.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/storage/SafePath.hpp"

namespace {

constexpr size_t kMaxFolderNameLength = 128;

// The set is held by shared pointer so that a staging folder outliving this struct can still take
// its number out.
struct TempFolders {
    int32_t nextTempId = 0;
    // Numbers of the staging folders that safe writes still use.
    std::shared_ptr<std::multiset<int32_t>> inUse = std::make_shared<std::multiset<int32_t>>();
};

TempFolders& TempFoldersOfApp() {
    return engine::AppStatic<TempFolders>::Get();
}

int32_t& NextTempIdOfApp() {
    return TempFoldersOfApp().nextTempId;
}

bool IsFolderNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

void RefuseFolderName(std::string_view what, std::string_view name) {
    engine::LogError(std::string(what) + ": refused the folder name '" + std::string(name) +
                     "'; a folder name is at most 128 letters, digits, '_' and '-'");
}

}  // namespace

z_FileSystemManager::StagingFolder::StagingFolder(z_FileSystem fileSystem, int32_t number,
                                                  std::shared_ptr<std::multiset<int32_t>> inUse)
    : fileSystem_(std::move(fileSystem)), number_(number), inUse_(std::move(inUse)) {
    inUse_->insert(number_);
}

z_FileSystemManager::StagingFolder::~StagingFolder() {
    // A moved-from object has a null pointer and releases nothing, so a number is given back once.
    // Erasing through the iterator removes one occurrence; erasing by value would drop every equal
    // entry.
    if (inUse_) inUse_->erase(inUse_->find(number_));
}

z_FileSystemManager& z_FileSystemManager::Required() {
    z_FileSystemManager* manager = Instance();
    if (manager == nullptr)
        throw std::runtime_error("No file-system manager: the engine has already torn its scenes down");
    return *manager;
}

bool z_FileSystemManager::IsValidFolderName(std::string_view name) {
    // all_of holds for an empty name, which is why RenamePlayerFolder tests for that itself. Dots
    // and slashes fail, so a name cannot add path segments or climb to a parent.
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

std::string z_FileSystemManager::TempFolderPath() const {
    return GetPersistentDataPath() + "/" + rootFolder + "/" + tempFolder;
}

// Spares only folders reserved through ReserveTempFileSystem; one from a plain GetTempFileSystem
// call is not in the set and is deleted with its files.
void z_FileSystemManager::ClearTemp() {
    const z_FileSystem temp = On(TempFolderPath());
    const std::multiset<int32_t>& inUse = *TempFoldersOfApp().inUse;
    if (inUse.empty()) return temp.DeleteAll();
    // The listing is not recursive because numbered folders lie directly below the temporary
    // folder; a reserved one is kept or skipped as a whole.
    for (const engine::files::Path& entry :
         engine::files::List(temp.workingDirectory(), "*", false, engine::files::ListKind::All)) {
        const std::string name = entry.filename().string();
        // Compares decimal text, the form in which GetTempFileSystem names folders: with 7 in use,
        // "7" stays while "6" and "07" go.
        if (std::ranges::any_of(inUse, [&name](int32_t number) { return std::to_string(number) == name; }))
            continue;
        if (engine::files::DirectoryExists(entry))
            nativeFileSystem->DeleteDirectory(entry.string());
        else
            nativeFileSystem->DeleteFile(entry.string());
    }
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
    // Reached only by a value cast from outside the enumerators, since each case above returns.
    throw std::out_of_range("type: the file-system type " + std::to_string(static_cast<int32_t>(type)) +
                            " is out of range");
}

z_FileSystem z_FileSystemManager::GetTempFileSystem() {
    // Spends the number even if nothing is ever written there. ClearTemp does not reset the
    // counter, so new folders do not collide with one still staged.
    const int32_t number = NextTempIdOfApp()++;
    return On(TempFolderPath() + "/" + std::to_string(number));
}

z_FileSystemManager::StagingFolder z_FileSystemManager::ReserveTempFileSystem() {
    // Must be read before GetTempFileSystem advances the counter. With the counter at 4, the
    // number is 4, the folder ends in "/4" and the counter moves to 5; reading afterwards would
    // reserve 5 and leave folder 4 open to ClearTemp.
    const int32_t number = nextTempId();
    return StagingFolder(GetTempFileSystem(), number, TempFoldersOfApp().inUse);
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
    const std::string base =
        GetPersistentDataPath() + "/" + rootFolder + "/" + playerFolderName + "/" + playerSubfolder;
    // Only the verdict counts here: the resolved path is dropped, and the folder is joined below
    // as it was given.
    if (!engine::files::ResolveInside(base, folder, &error)) throw std::invalid_argument(error);
    return CreatePlayerFileSystemInternal(playerSubfolder + "/" + std::string(folder));
}

z_FileSystem z_FileSystemManager::CreateFileSystemInternal(std::string_view folder) {
    return On(GetPersistentDataPath() + "/" + rootFolder + "/" + std::string(folder));
}

z_FileSystem z_FileSystemManager::CreatePlayerFileSystemInternal(std::string_view folder) {
    // While no player folder is set, its segment is empty, so "Synced" under the default root
    // gives "P/Game//Synced".
    return On(GetPersistentDataPath() + "/" + rootFolder + "/" + playerFolderName + "/" +
              std::string(folder));
}

void z_FileSystemManager::RenamePlayerFolder(std::string_view from, std::string_view to) {
    // Both names are checked before the disk is touched, so a bad target leaves the source folder
    // where it was.
    for (const std::string_view name : {from, to})
        if (name.empty() || !IsValidFolderName(name)) return RefuseFolderName("RenamePlayerFolder", name);
    const z_FileSystem device = GetGameFileSystem();
    // playerFolderName stays unchanged, so later player file systems use the old name until
    // SetPlayerFolder is called.
    if (device.IsDirectoryExists(from)) device.MoveDirectory(from, to);
}
