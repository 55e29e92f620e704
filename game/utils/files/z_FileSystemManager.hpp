#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "game/utils/files/z_FileSystem.hpp"
#include "game/utils/files/z_FileSystemType.hpp"
#include "game/utils/singletons/z_SimpleSingleton.hpp"

// Decides where files live, all under P/<rootFolder> of the persistent data folder P: the device
// folder itself, numbered temporary folders under <tempFolder>, and the player folder's synced and
// not-synced folders. Every request makes a new file system with the names of that moment. The
// temporary folder is emptied when the manager starts and when it goes, except the staging folders
// of safe writes still under way.
class z_FileSystemManager : public z_SimpleSingleton<z_FileSystemManager> {
public:
    // A numbered temporary folder kept from ClearTemp while this lives: a safe write holds one
    // until its file has moved into place.
    class StagingFolder {
    public:
        StagingFolder(z_FileSystem fileSystem, int32_t number, std::shared_ptr<std::multiset<int32_t>> inUse);
        StagingFolder(StagingFolder&&) noexcept = default;
        StagingFolder& operator=(StagingFolder&&) = delete;
        StagingFolder(const StagingFolder&) = delete;
        StagingFolder& operator=(const StagingFolder&) = delete;
        ~StagingFolder();

        const z_FileSystem& fileSystem() const { return fileSystem_; }

    private:
        z_FileSystem fileSystem_;
        int32_t number_;
        std::shared_ptr<std::multiset<int32_t>> inUse_;  // empty once moved from
    };

    // The instance, made when there is none; throws std::runtime_error when none can be made (the
    // engine has torn its scenes down), so a save at that point fails with a logged error.
    static z_FileSystemManager& Required();

    std::string rootFolder{kDefaultRootFolder};
    std::string playerFolderName;  // empty until set: the player folders then lie in the root folder
    std::string tempFolder = "Temp";
    std::string syncedFolder = "Synced";
    std::string notSyncedFolder = "NotSynced";
    std::shared_ptr<z_PcNativeFileSystem> nativeFileSystem = std::make_shared<z_PcNativeFileSystem>();

    static constexpr std::string_view kDefaultRootFolder = "Game";

    // Whether `name` may name a root or player folder: empty (not set yet), or one path segment of
    // at most 128 letters, digits, "_" and "-".
    static bool IsValidFolderName(std::string_view name);

    // The number of the next temporary folder, counted per app across managers and clearings.
    static int32_t nextTempId();

    static std::string GetPersistentDataPath();
    // Both refuse an invalid name with a logged error and keep the old one.
    void SetRootFolder(std::string newRootFolderName);
    void SetPlayerFolder(std::string newPlayerFolderName);
    void ClearTemp();
    // "_temp_.N.tmp" with a random seven-digit N from the shared generator.
    std::string GetTempFilename() const;

    // Throws std::out_of_range naming "type" for a value outside the four types.
    z_FileSystem GetFileSystem(z_FileSystemType type);
    z_FileSystem GetTempFileSystem();
    // GetTempFileSystem, held from ClearTemp until the result goes.
    StagingFolder ReserveTempFileSystem();
    z_FileSystem GetGameFileSystem();
    // A subfolder of the player's folder when `folder` is not empty; a bad subfolder name throws
    // std::invalid_argument.
    z_FileSystem GetSyncedPlayerFileSystem(std::string_view folder = {});
    z_FileSystem GetNotSyncedPlayerFileSystem(std::string_view folder = {});
    z_FileSystem CreateFileSystemInternal(std::string_view folder);
    z_FileSystem CreatePlayerFileSystemInternal(std::string_view folder);
    // Moves the device folder's player folder `from` to `to`, replacing `to`; nothing when `from`
    // does not exist. Invalid or empty names are refused with a logged error.
    void RenamePlayerFolder(std::string_view from, std::string_view to);

protected:
    void Initialize() override { ClearTemp(); }
    void OnDestroy() override { ClearTemp(); }

private:
    std::string TempFolderPath() const;
    z_FileSystem PlayerFileSystem(const std::string& playerSubfolder, std::string_view folder);
    z_FileSystem On(std::string folder) const { return z_FileSystem(std::move(folder), nativeFileSystem); }
};
