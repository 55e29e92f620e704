/*
 * Reads and writes whole files through POSIX descriptors. The plain and durable writers truncate
 * the target in place, so a failure midway can leave it incomplete. The atomic writer fills a
 * temporary sibling and hands it to RenameDurably, which other code can also call for moves.
 * Writers share one loop that writes, optionally syncs and closes, and FileDescriptor closes
 * whatever an early return leaves open.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "engine/storage/FileErrors.hpp"
#include "engine/storage/Files.hpp"

namespace engine::files {
namespace {

// With open() the umask can take bits away from this mode, and it applies only when the file is
// created; an existing file keeps its permissions.
constexpr mode_t kNewFileMode = 0644;
constexpr size_t kReadChunk = 64 * 1024;

// Owns an open POSIX file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) ::close(descriptor_);
    }

    bool IsOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

    // Closing can report a write-back failure, so writers close explicitly and check.
    bool Close() {
        const int result = ::close(descriptor_);
        // Forgetting the number keeps the destructor from closing it again, when it might already
        // belong to another open file.
        descriptor_ = -1;
        return result == 0;
    }

private:
    int descriptor_;
};

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

bool WriteAndClose(FileDescriptor& file, std::span<const uint8_t> bytes, bool syncToDisk, const Path& path,
                   std::string* error) {
    // A write may take only part of the bytes: if 60 of 100 are accepted, the span shrinks to the
    // remaining 40 and the loop goes on. A call interrupted by a signal before writing anything is
    // simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return ReportFailure(error, "write", path, LastSystemError());
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    // The sync needs the descriptor, so it comes before the close.
    if (syncToDisk && ::fsync(file.get()) != 0) return ReportFailure(error, "flush", path, LastSystemError());
    if (!file.Close()) return ReportFailure(error, "write", path, LastSystemError());
    return true;
}

bool CreateParentFolder(const Path& path, std::string* error) {
    const Path parent = path.parent_path();
    // A bare file name has an empty parent, meaning the working folder, and there is nothing to
    // create.
    return parent.empty() || CreateDirectories(parent, error);
}

// Makes a rename in `folder` durable; file systems that cannot sync folders are fine without it.
void SyncFolder(const Path& folder) {
    FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) ::fsync(directory.get());
}

bool WriteWhole(const Path& path, std::span<const uint8_t> bytes, bool syncToDisk, std::string* error) {
    if (!CreateParentFolder(path, error)) return false;
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode));
    if (!file.IsOpen()) return ReportFailure(error, "create", path, LastSystemError());
    return WriteAndClose(file, bytes, syncToDisk, path, error);
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadAllBytes(const Path& path, std::string* error) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        ReportFailure(error, "open", path, LastSystemError());
        return std::nullopt;
    }
    // Reading until a count of 0 avoids relying on a size taken beforehand, which could change. A
    // file of 150000 bytes read in full chunks arrives as 65536, 65536 and 18928 bytes. A failure
    // midway discards what was read.
    std::vector<uint8_t> bytes;
    std::array<uint8_t, kReadChunk> chunk{};
    while (true) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            ReportFailure(error, "read", path, LastSystemError());
            return std::nullopt;
        }
        if (count == 0) return bytes;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
}

std::optional<std::string> ReadAllText(const Path& path, std::string* error) {
    auto bytes = ReadAllBytes(path, error);
    if (!bytes) return std::nullopt;
    // The bytes are taken as they are, with no conversion of encoding or line ends.
    return std::string(bytes->begin(), bytes->end());
}

bool WriteAllBytes(const Path& path, std::span<const uint8_t> bytes, std::string* error) {
    return WriteWhole(path, bytes, false, error);
}

bool WriteAllBytesDurable(const Path& path, std::span<const uint8_t> bytes, std::string* error) {
    return WriteWhole(path, bytes, true, error);
}

bool WriteAllText(const Path& path, std::string_view text, std::string* error) {
    return WriteAllBytes(path, AsBytes(text), error);
}

bool WriteAllBytesAtomic(const Path& path, std::span<const uint8_t> bytes, std::string* error) {
    if (!CreateParentFolder(path, error)) return false;
    const Path folder = path.parent_path();
    // Being in the target's own folder keeps the rename within one file system. The six X's, which
    // mkstemp fills in, are the random part that IsTemporaryFileName expects.
    std::string temporaryName = (folder / (std::string(kTemporaryFilePrefix) + "XXXXXX")).string();
    FileDescriptor file(::mkstemp(temporaryName.data()));
    if (!file.IsOpen())
        return ReportFailure(error, "create a temporary file beside", path, LastSystemError());
    const Path temporary = temporaryName;
    // Deletes the temporary file and returns false, so that a failing step can return its result
    // directly. The removal error is dropped to keep the first failure as the reported one.
    const auto abandon = [&temporary] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };
    // mkstemp makes the file with mode 0600, which the rename would carry over to the target.
    if (::fchmod(file.get(), kNewFileMode) != 0) {
        ReportFailure(error, "set permissions of", temporary, LastSystemError());
        return abandon();
    }
    // The contents must be on disk before the rename; otherwise a crash could leave the new name
    // on missing data.
    if (!WriteAndClose(file, bytes, true, temporary, error)) return abandon();
    std::error_code code;
    if (!RenameDurably(temporary, path, code)) {
        ReportFailure(error, "replace", path, code);
        return abandon();
    }
    return true;
}

bool RenameDurably(const Path& from, const Path& to, std::error_code& code) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        // The error is taken at once, before another call can change errno. Across file systems it
        // is the cross-device error that MoveEntry looks for.
        code = LastSystemError();
        return false;
    }
    code.clear();
    // The rename has already happened here, so a folder that cannot be synced does not turn the
    // result into a failure.
    SyncFolder(to.parent_path());
    if (from.parent_path() != to.parent_path()) SyncFolder(from.parent_path());
    return true;
}

}  // namespace engine::files
