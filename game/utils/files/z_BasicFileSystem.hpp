#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.hpp"
#include "game/utils/files/z_FileSystemFileInfo.hpp"
#include "game/utils/files/z_PcNativeFileSystem.hpp"

// Rooted access to one folder: every name is relative to the working directory and may hold
// subfolders ("/" separated), but no absolute path and no ".." segment; an empty name is the folder
// itself. A refused name throws std::invalid_argument. Byte-level failures throw std::runtime_error
// (or fail the task); a missing file or folder is no error for reads and deletes.
class z_BasicFileSystem {
public:
    // Backslashes in the folder become "/"; nothing is created on disk.
    z_BasicFileSystem(std::string workingDirectory, std::shared_ptr<z_PcNativeFileSystem> nativeFileSystem);

    const std::string& workingDirectory() const { return workingDirectory_; }
    const std::shared_ptr<z_PcNativeFileSystem>& nativeFileSystem() const { return nativeFileSystem_; }

    std::string GetFullPath(std::string_view path) const;
    // The part of `fullPath` after the working directory and its joining "/".
    std::string GetRelativePath(std::string_view fullPath) const;

    // Safe write: staged in a fresh temporary folder, then moved over the target in one atomic
    // rename, so the target holds its old content or the new one, never neither.
    void WritesBytesSync(std::string_view filename, std::span<const uint8_t> data) const;
    void WritesBytesSyncUnsafe(std::string_view filename, std::span<const uint8_t> data) const;
    engine::Task<> WritesBytesAsync(std::string filename, std::vector<uint8_t> data) const;
    engine::Task<> WritesBytesAsyncUnsafe(std::string filename, std::vector<uint8_t> data) const;
    std::optional<std::vector<uint8_t>> ReadBytesSync(std::string_view filename) const;
    engine::Task<std::optional<std::vector<uint8_t>>> ReadBytesAsync(std::string filename) const;

    // Moves a file into place, replacing the target in one atomic rename.
    static void MoveFileBetweenFileSystems(const z_BasicFileSystem& sourceFileSystem,
                                           std::string_view sourceFilename,
                                           const z_BasicFileSystem& targetFileSystem,
                                           std::string_view targetFilename);
    void DeleteFile(std::string_view filename) const;
    void DeleteAll() const;
    // Replaces an existing target folder; the old one is set aside until the move succeeded and
    // put back when it fails. A move of a folder onto itself does nothing.
    void MoveDirectory(std::string_view source, std::string_view target) const;
    static void EnsureDirectoryExistsForFullpath(const std::string& fullFilepath);
    bool IsFileExists(std::string_view filename) const;
    bool IsDirectoryExists(std::string_view directory) const;
    std::vector<z_FileSystemFileInfo> GetFilesInfo(std::string_view directory, bool recursive,
                                                   const std::string& searchPattern) const;
    int64_t GetFreeSpace() const;

private:
    static engine::Task<> WriteSafelyAsync(z_BasicFileSystem self, std::string filename,
                                           std::vector<uint8_t> data);
    static engine::Task<std::optional<std::vector<uint8_t>>> ReadAsync(z_BasicFileSystem self,
                                                                       std::string filename);

    std::string workingDirectory_;
    std::shared_ptr<z_PcNativeFileSystem> nativeFileSystem_;
};
