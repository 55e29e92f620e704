/*
 * Resolves names against a working directory and passes the full paths to a shared native file
 * system. Ordinary writes are staged: the bytes go to a temporary file through an Unsafe write,
 * and the finished file is then moved to its target, so a write that fails midway leaves the
 * target untouched. The Unsafe writes go straight to the target. The asynchronous safe write and
 * the read run in coroutines that hold their own copy of this object. Names that cannot be
 * resolved inside the working directory raise std::invalid_argument.
 */
#include "game/utils/files/z_BasicFileSystem.hpp"

#include <stdexcept>

#include "engine/storage/Files.hpp"
#include "engine/storage/SafePath.hpp"
#include "game/utils/extensions/z_StringExtension.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"

namespace files = engine::files;

namespace {

std::string FolderOf(const std::string& fullFilepath) {
    return files::Path(fullFilepath).parent_path().string();
}

bool SameFolder(const std::string& a, const std::string& b) {
    // Compares the normalised spelling without looking at the disk: a/x/../b equals a/b.
    return files::Path(a).lexically_normal() == files::Path(b).lexically_normal();
}

// A fresh staging place for one safe write, kept from the clearing of the temporary folder while
// the write is under way, and the name of its file there.
struct Staging {
    // The reservation lasts as long as this member, so a Staging has to stay in scope until its
    // file has been moved out.
    z_FileSystemManager::StagingFolder folder;
    std::string filename;

    static Staging Make() {
        z_FileSystemManager& manager = z_FileSystemManager::Required();
        z_FileSystemManager::StagingFolder folder = manager.ReserveTempFileSystem();
        return Staging{std::move(folder), manager.GetTempFilename()};
    }
    const z_FileSystem& fileSystem() const { return folder.fileSystem(); }
};

}  // namespace

z_BasicFileSystem::z_BasicFileSystem(std::string workingDirectory,
                                     std::shared_ptr<z_PcNativeFileSystem> nativeFileSystem)
    : workingDirectory_(z_StringExtension::FixDirectorySeparators(workingDirectory)),
      nativeFileSystem_(std::move(nativeFileSystem)) {}

std::string z_BasicFileSystem::GetFullPath(std::string_view path) const {
    // An empty path stands for the working directory itself and skips the resolving.
    if (path.empty()) return workingDirectory_;
    std::string error;
    const std::optional<files::Path> full = files::ResolveInside(workingDirectory_, path, &error);
    if (!full) throw std::invalid_argument(error);
    return full->string();
}

std::string z_BasicFileSystem::GetRelativePath(std::string_view fullPath) const {
    // The closing slash makes the match end at a folder boundary. Without it, /data/save would
    // match /data/save2/a and leave "2/a". A path outside the working directory is returned
    // unchanged.
    const std::string prefix = workingDirectory_.ends_with('/') ? workingDirectory_ : workingDirectory_ + "/";
    return std::string(fullPath.starts_with(prefix) ? fullPath.substr(prefix.size()) : fullPath);
}

void z_BasicFileSystem::WritesBytesSync(std::string_view filename, std::span<const uint8_t> data) const {
    GetFullPath(filename);  // refuses a bad name before anything is staged
    const Staging staging = Staging::Make();
    // The staging folder is written with the Unsafe variant, because the safe one would reserve
    // another staging place and never end.
    staging.fileSystem().WritesBytesSyncUnsafe(staging.filename, data);
    MoveFileBetweenFileSystems(staging.fileSystem(), staging.filename, *this, filename);
}

void z_BasicFileSystem::WritesBytesSyncUnsafe(std::string_view filename,
                                              std::span<const uint8_t> data) const {
    const std::string full = GetFullPath(filename);
    EnsureDirectoryExistsForFullpath(full);
    nativeFileSystem_->WritesBytesSync(full, data);
}

engine::Task<> z_BasicFileSystem::WritesBytesAsync(std::string filename, std::vector<uint8_t> data) const {
    return WriteSafelyAsync(*this, std::move(filename), std::move(data));
}

// Takes its arguments by value because a coroutine keeps its parameters in its frame: the caller's
// file system and buffers may be gone by the time the write resumes.
engine::Task<> z_BasicFileSystem::WriteSafelyAsync(z_BasicFileSystem self, std::string filename,
                                                   std::vector<uint8_t> data) {
    EnsureDirectoryExistsForFullpath(self.GetFullPath(filename));
    // Lives in the coroutine's frame, so the reservation holds across the await and until the move
    // is done.
    const Staging staging = Staging::Make();
    co_await staging.fileSystem().WritesBytesAsyncUnsafe(staging.filename, std::move(data));
    MoveFileBetweenFileSystems(staging.fileSystem(), staging.filename, self, filename);
}

// This is no coroutine itself, so a refused name or a folder that cannot be made throws at the
// call and not when the task is awaited.
engine::Task<> z_BasicFileSystem::WritesBytesAsyncUnsafe(std::string filename,
                                                         std::vector<uint8_t> data) const {
    const std::string full = GetFullPath(filename);
    EnsureDirectoryExistsForFullpath(full);
    return nativeFileSystem_->WritesBytesAsync(full, std::move(data));
}

std::optional<std::vector<uint8_t>> z_BasicFileSystem::ReadBytesSync(std::string_view filename) const {
    const std::string full = GetFullPath(filename);
    // Absence is reported as nullopt, which lets callers tell a missing file from one that was
    // read.
    if (!files::FileExists(full)) return std::nullopt;
    return nativeFileSystem_->ReadBytesSync(full);
}

engine::Task<std::optional<std::vector<uint8_t>>> z_BasicFileSystem::ReadBytesAsync(
    std::string filename) const {
    return ReadAsync(*this, std::move(filename));
}

// As with the safe write, self is a copy that keeps the shared native file system alive while the
// read is pending.
engine::Task<std::optional<std::vector<uint8_t>>> z_BasicFileSystem::ReadAsync(z_BasicFileSystem self,
                                                                               std::string filename) {
    const std::string full = self.GetFullPath(filename);
    if (!files::FileExists(full)) co_return std::nullopt;
    co_return co_await self.nativeFileSystem_->ReadBytesAsync(full);
}

void z_BasicFileSystem::MoveFileBetweenFileSystems(const z_BasicFileSystem& sourceFileSystem,
                                                   std::string_view sourceFilename,
                                                   const z_BasicFileSystem& targetFileSystem,
                                                   std::string_view targetFilename) {
    const std::string source = sourceFileSystem.GetFullPath(sourceFilename);
    const std::string target = targetFileSystem.GetFullPath(targetFilename);
    // The target's folder may not exist yet, and it has to be there before the move.
    EnsureDirectoryExistsForFullpath(target);
    targetFileSystem.nativeFileSystem_->MoveFile(source, target, true);
}

void z_BasicFileSystem::DeleteFile(std::string_view filename) const {
    const std::string full = GetFullPath(filename);
    // Deleting a file that does not exist does nothing.
    if (files::FileExists(full)) nativeFileSystem_->DeleteFile(full);
}

void z_BasicFileSystem::DeleteAll() const {
    // Removes the working directory itself along with its contents; a later write creates it again
    // through EnsureDirectoryExistsForFullpath.
    if (files::DirectoryExists(workingDirectory_)) nativeFileSystem_->DeleteDirectory(workingDirectory_);
}

void z_BasicFileSystem::MoveDirectory(std::string_view source, std::string_view target) const {
    const std::string from = GetFullPath(source);
    const std::string to = GetFullPath(target);
    // Without this return, a folder moved onto itself would be set aside as the old target, and
    // the source would then be missing.
    if (SameFolder(from, to)) return;
    nativeFileSystem_->CreateDirectory(FolderOf(to));
    if (!files::Exists(to)) return nativeFileSystem_->MoveDirectory(from, to);
    // An existing target is renamed first, for example saves to saves.replaced, so its contents
    // survive until the new folder is in place. Anything already under that name is deleted to
    // free it.
    const std::string aside = to + ".replaced";
    if (files::Exists(aside)) nativeFileSystem_->DeleteDirectory(aside);
    nativeFileSystem_->MoveDirectory(to, aside);
    try {
        nativeFileSystem_->MoveDirectory(from, to);
    } catch (...) {
        // Puts the old target back when the move fails, then passes the original error on.
        nativeFileSystem_->MoveDirectory(aside, to);
        throw;
    }
    // The old contents go only after the new folder has taken their place.
    nativeFileSystem_->DeleteDirectory(aside);
}

void z_BasicFileSystem::EnsureDirectoryExistsForFullpath(const std::string& fullFilepath) {
    std::string error;
    const std::string folder = FolderOf(fullFilepath);
    // A bare file name has an empty parent path, so there is no folder to make.
    if (!folder.empty() && !files::CreateDirectories(folder, &error)) throw std::runtime_error(error);
}

bool z_BasicFileSystem::IsFileExists(std::string_view filename) const {
    return files::FileExists(GetFullPath(filename));
}

bool z_BasicFileSystem::IsDirectoryExists(std::string_view directory) const {
    return files::DirectoryExists(GetFullPath(directory));
}

std::vector<z_FileSystemFileInfo> z_BasicFileSystem::GetFilesInfo(std::string_view directory, bool recursive,
                                                                  const std::string& searchPattern) const {
    std::vector<z_FileSystemFileInfo> infos =
        nativeFileSystem_->GetFilesInfo(GetFullPath(directory), recursive, searchPattern);
    // The native file system is asked with a full path; stripping the working directory gives
    // paths that can be passed back to this object's methods.
    for (z_FileSystemFileInfo& info : infos) info.path = GetRelativePath(info.path);
    return infos;
}

int64_t z_BasicFileSystem::GetFreeSpace() const {
    return nativeFileSystem_->GetFreeSpace(workingDirectory_);
}
