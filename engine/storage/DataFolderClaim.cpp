#include "engine/storage/DataFolderClaim.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "engine/storage/FileErrors.hpp"

namespace engine {
namespace {

// The locks this process holds, by folder. Process-wide on purpose: a lock belongs to the process,
// not to one app, and apps of one process share it.
struct HeldLock {
    int descriptor = -1;
    int claims = 0;
    pid_t owner = 0;  // a forked child inherits the table but not the claims
    bool readOnly = false;
};

struct LockTable {
    std::mutex mutex;
    std::map<std::string, HeldLock> locks;
};

LockTable& Locks() {
    static LockTable table;
    return table;
}

std::string KeyOf(const files::Path& folder) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ignored), ignored).string();
}

std::string HolderOf(const files::Path& lockFile) {
    const std::optional<std::string> text = files::ReadAllText(lockFile);
    return text && !text->empty() ? " (process " + *text + ")" : "";
}

bool Writable(const files::Path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

// What the lock is taken on: the lock file opened for writing; where that cannot be, on a folder
// this run may not write, the lock file read-only or, without one, the folder itself, so that a
// second game is still refused. -1 with `reason` when none opens.
int OpenLockTarget(const files::Path& folder, bool& readOnly, std::error_code& reason) {
    const files::Path lockFile = folder / kDataFolderLockName;
    int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor >= 0) return descriptor;
    reason = files::LastSystemError();
    if (reason != std::errc::read_only_file_system && reason != std::errc::permission_denied) return -1;
    readOnly = reason == std::errc::read_only_file_system || !Writable(folder);
    descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0 && readOnly) descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) reason = files::LastSystemError();
    return descriptor;
}

bool Lock(const files::Path& folder, HeldLock& held, std::string* error) {
    if (!files::CreateDirectories(folder, error)) return false;
    const files::Path lockFile = folder / kDataFolderLockName;
    bool readOnly = false;
    std::error_code reason;
    const int descriptor = OpenLockTarget(folder, readOnly, reason);
    if (descriptor < 0) return files::ReportFailure(error, "open", lockFile, reason);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const std::error_code reason = files::LastSystemError();
        ::close(descriptor);
        if (reason == std::errc::operation_would_block)
            return files::ReportFailure(error, "use the data folder", folder,
                                        "another running game holds it" + HolderOf(lockFile) +
                                            "; quit that one or choose another folder with --data");
        return files::ReportFailure(error, "lock", lockFile, reason);
    }
    // The id is only a hint for the message of a refused second game; failing to note it is fine.
    const std::string pid = std::to_string(::getpid());
    [[maybe_unused]] const bool noted =
        !readOnly && ::ftruncate(descriptor, 0) == 0 && ::write(descriptor, pid.data(), pid.size()) >= 0;
    held = HeldLock{.descriptor = descriptor, .claims = 1, .owner = ::getpid(), .readOnly = readOnly};
    return true;
}

}  // namespace

std::optional<DataFolderClaim> DataFolderClaim::Take(const files::Path& folder, std::string* error) {
    std::string key = KeyOf(folder);
    LockTable& table = Locks();
    const std::lock_guard guard(table.mutex);
    auto found = table.locks.find(key);
    if (found != table.locks.end() && found->second.owner != ::getpid()) {
        ::close(found->second.descriptor);
        table.locks.erase(found);
        found = table.locks.end();
    }
    if (found != table.locks.end()) {
        ++found->second.claims;
        return DataFolderClaim(std::move(key), false, found->second.readOnly);
    }
    HeldLock held;
    if (!Lock(folder, held, error)) return std::nullopt;
    table.locks.emplace(key, held);
    return DataFolderClaim(std::move(key), true, held.readOnly);
}

DataFolderClaim::DataFolderClaim(DataFolderClaim&& other) noexcept
    : key_(std::exchange(other.key_, {})), first_(other.first_), readOnly_(other.readOnly_) {}

DataFolderClaim& DataFolderClaim::operator=(DataFolderClaim&& other) noexcept {
    if (this != &other) {
        Release();
        key_ = std::exchange(other.key_, {});
        first_ = other.first_;
        readOnly_ = other.readOnly_;
    }
    return *this;
}

DataFolderClaim::~DataFolderClaim() {
    Release();
}

void DataFolderClaim::Release() {
    if (key_.empty()) return;
    LockTable& table = Locks();
    const std::lock_guard guard(table.mutex);
    const auto found = table.locks.find(key_);
    key_.clear();
    if (found == table.locks.end() || --found->second.claims > 0) return;
    ::close(found->second.descriptor);  // closing drops the lock
    table.locks.erase(found);
}

std::optional<DataFolderClaim> ClaimDataFolder(const files::Path& folder, std::string* error) {
    std::optional<DataFolderClaim> claim = DataFolderClaim::Take(folder, error);
    if (claim && claim->first() && !claim->readOnly()) files::RemoveStaleTemporaryFiles(folder);
    return claim;
}

}  // namespace engine
