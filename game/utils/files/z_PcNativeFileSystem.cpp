/*
 * Wraps the engine's file functions so that a failure becomes an exception instead of a return
 * value. The synchronous methods hand the engine's outcome and its error text to one shared check;
 * the async methods make the same check after their await, so the failure surfaces in the task.
 * Listing a folder builds on the synchronous read, because each file found is hashed from its full
 * content.
 */
#include "game/utils/files/z_PcNativeFileSystem.hpp"

#include <stdexcept>

#include "engine/serial/Sha256.hpp"
#include "engine/storage/AsyncFiles.hpp"
#include "engine/storage/Files.hpp"

namespace files = engine::files;

namespace {

// The error must stay a reference. Callers put the engine call and the string in one argument
// list, and the reference shows the text that the call has just stored, whereas a copy could be
// made before the call runs.
void ThrowIfFailed(bool succeeded, const std::string& error) {
    if (!succeeded) throw std::runtime_error(error);
}

}  // namespace

void z_PcNativeFileSystem::WritesBytesSync(const std::string& path, std::span<const uint8_t> data) {
    std::string error;
    ThrowIfFailed(files::WriteAllBytesDurable(path, data, &error), error);
}

// Path and data are taken by value because the coroutine can outlive the caller's arguments; its
// frame keeps them across the await.
engine::Task<> z_PcNativeFileSystem::WritesBytesAsync(std::string path, std::vector<uint8_t> data) {
    const files::AsyncWriteResult result = co_await files::WriteAllBytesAsync(path, std::move(data), false);
    ThrowIfFailed(result.ok, result.error);
}

std::vector<uint8_t> z_PcNativeFileSystem::ReadBytesSync(const std::string& path) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = files::ReadAllBytes(path, &error);
    ThrowIfFailed(bytes.has_value(), error);
    return std::move(*bytes);
}

engine::Task<std::vector<uint8_t>> z_PcNativeFileSystem::ReadBytesAsync(std::string path) {
    files::AsyncReadResult result = co_await files::ReadAllBytesAsync(path);
    ThrowIfFailed(result.bytes.has_value(), result.error);
    co_return std::move(*result.bytes);
}

void z_PcNativeFileSystem::CreateDirectory(const std::string& path) {
    std::string error;
    ThrowIfFailed(files::CreateDirectories(path, &error), error);
}

void z_PcNativeFileSystem::MoveFile(const std::string& sourcePath, const std::string& destinationPath,
                                    bool replace) {
    std::string error;
    ThrowIfFailed(files::MoveFile(sourcePath, destinationPath, replace, &error), error);
}

void z_PcNativeFileSystem::MoveDirectory(const std::string& sourcePath, const std::string& destinationPath) {
    std::string error;
    ThrowIfFailed(files::MoveDirectory(sourcePath, destinationPath, &error), error);
}

void z_PcNativeFileSystem::DeleteDirectory(const std::string& path) {
    std::string error;
    ThrowIfFailed(files::DeleteDirectoryRecursive(path, &error), error);
}

void z_PcNativeFileSystem::DeleteFile(const std::string& path) {
    std::string error;
    ThrowIfFailed(files::DeleteFile(path, &error), error);
}

bool z_PcNativeFileSystem::IsFileExists(const std::string& path) const {
    return files::FileExists(path);
}

bool z_PcNativeFileSystem::IsDirectoryExists(const std::string& path) const {
    return files::DirectoryExists(path);
}

int64_t z_PcNativeFileSystem::GetFreeSpace(const std::string& rootPath) {
    files::Path existing = rootPath;
    // Climbs to the nearest existing folder, since the target may not have been created yet: for
    // /saves/a/b with only /saves present, two steps reach /saves. A root is its own parent, so
    // the last comparison keeps the loop from running forever there.
    while (!files::Exists(existing) && existing.has_parent_path() && existing.parent_path() != existing)
        existing = existing.parent_path();
    std::string error;
    const std::optional<uintmax_t> space = files::FreeSpace(existing, &error);
    ThrowIfFailed(space.has_value(), error);
    return static_cast<int64_t>(*space);
}

std::vector<z_FileSystemFileInfo> z_PcNativeFileSystem::GetFilesInfo(const std::string& path, bool recursive,
                                                                     const std::string& searchPattern) {
    std::vector<z_FileSystemFileInfo> infos;
    if (!files::DirectoryExists(path)) return infos;
    std::string error;
    const std::vector<files::Path> found =
        files::List(path, searchPattern, recursive, files::ListKind::Files, &error);
    // The list itself cannot show a failure, as an empty one is a valid answer, so a non-empty
    // error text is the sign.
    ThrowIfFailed(error.empty(), error);
    for (const files::Path& file : found) {
        const std::string filePath = file.generic_string();
        const std::optional<uintmax_t> size = files::FileSize(file, &error);
        ThrowIfFailed(size.has_value(), error);
        // Hashing reads the whole file into memory, so the cost grows with the total size of the
        // files found. One file that cannot be measured or read ends the whole call with an
        // exception.
        infos.push_back({filePath, static_cast<int64_t>(*size), CalculateFileHash(filePath)});
    }
    return infos;
}

std::string z_PcNativeFileSystem::CalculateFileHash(const std::string& filePath) {
    return engine::Sha256Hex(ReadBytesSync(filePath));
}
