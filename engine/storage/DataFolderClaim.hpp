#pragma once

#include <optional>
#include <string>

#include "engine/storage/Files.hpp"

namespace engine {

// The name of the lock file in the data folder; it holds the process id of the game that runs on it.
inline constexpr const char* kDataFolderLockName = "driftwood.lock";

// One running game per data folder: a claim holds an exclusive lock on the folder's lock file while
// it lives. Claims of one process on one folder share the lock (counted), so several apps of a test
// may run side by side; another process is refused until every claim here has gone. A folder this
// process may not write is still claimed, read-only: the game runs but saves nothing.
class DataFolderClaim {
public:
    // nullopt (with `error`) when another process holds the folder or the lock file cannot be made.
    static std::optional<DataFolderClaim> Take(const files::Path& folder, std::string* error = nullptr);

    DataFolderClaim(DataFolderClaim&& other) noexcept;
    DataFolderClaim& operator=(DataFolderClaim&& other) noexcept;
    DataFolderClaim(const DataFolderClaim&) = delete;
    DataFolderClaim& operator=(const DataFolderClaim&) = delete;
    ~DataFolderClaim();

    // Whether this claim took the lock, rather than joining a claim this process already held.
    bool first() const { return first_; }
    // Whether the folder cannot be written by this process.
    bool readOnly() const { return readOnly_; }

private:
    DataFolderClaim(std::string key, bool first, bool readOnly)
        : key_(std::move(key)), first_(first), readOnly_(readOnly) {}
    void Release();

    std::string key_;  // empty once moved from
    bool first_ = false;
    bool readOnly_ = false;
};

// Claims the data folder for this run and, when no other app of this process holds it, deletes the
// temporary files that a killed run left in it (no other writer can be at work then; a read-only
// folder is left as it is).
std::optional<DataFolderClaim> ClaimDataFolder(const files::Path& folder, std::string* error = nullptr);

}  // namespace engine
