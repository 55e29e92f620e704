#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/tasks/Task.hpp"
#include "game/utils/files/z_FileSystemFileInfo.hpp"

// The platform's file functions on absolute paths. Failures throw std::runtime_error (or fail the
// task) with a sentence naming the path and the reason. Writes and moves are flushed to disk before
// they end, so a safe write built from them survives a crash.
class z_PcNativeFileSystem {
public:
    virtual ~z_PcNativeFileSystem() = default;

    void WritesBytesSync(const std::string& path, std::span<const uint8_t> data);
    // The task resumes on the main thread in a later frame.
    engine::Task<> WritesBytesAsync(std::string path, std::vector<uint8_t> data);
    std::vector<uint8_t> ReadBytesSync(const std::string& path);
    engine::Task<std::vector<uint8_t>> ReadBytesAsync(std::string path);
    void CreateDirectory(const std::string& path);
    // Without `replace` an existing destination fails; with it the destination is replaced by one
    // atomic rename, so it holds either its old content or the new one. Virtual so that tests can
    // make the platform's move fail.
    virtual void MoveFile(const std::string& sourcePath, const std::string& destinationPath,
                          bool replace = false);
    // The destination must not exist.
    void MoveDirectory(const std::string& sourcePath, const std::string& destinationPath);
    void DeleteDirectory(const std::string& path);
    void DeleteFile(const std::string& path);
    bool IsFileExists(const std::string& path) const;
    bool IsDirectoryExists(const std::string& path) const;
    // Bytes available on the volume of the nearest existing folder of `rootPath`.
    int64_t GetFreeSpace(const std::string& rootPath);
    // The files of the folder (and its subfolders when `recursive`) whose names match the pattern,
    // sorted by path; an empty list for a missing folder.
    std::vector<z_FileSystemFileInfo> GetFilesInfo(const std::string& path, bool recursive,
                                                   const std::string& searchPattern);
    std::string CalculateFileHash(const std::string& filePath);
};
