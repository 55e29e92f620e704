#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Database.hpp"

namespace driftwood_backend {

// One file of a stored version: its bytes are fetched by `fileId`, which is the only key.
struct StoredFile {
    std::string clientPath;
    int64_t size = 0;
    std::string sha256;
    std::string fileId;
};

struct StoredVersion {
    int64_t versionIndex = 0;
    std::vector<StoredFile> files;
};

enum class StageResult { Staged, NotOpenCommit, OverUserQuota };

// The players' synced folders as numbered versions per user (0 is the empty folder). A user has at
// most one open commit; applying it makes the next version from the latest with the commit's
// deletions and uploads. The last `kKeptVersions` versions are kept. Safe to call from several
// threads; a connection of its own to the backend's database file.
class StorageStore {
public:
    static constexpr int64_t kKeptVersions = 10;
    static constexpr int64_t kMaxFile = 64 * 1024 * 1024;
    static constexpr int64_t kMaxUser = 256 * 1024 * 1024;

    explicit StorageStore(const std::string& path);

    int64_t LatestVersionIndex(const std::string& userId);
    // Nothing when that version is not kept.
    std::optional<StoredVersion> Version(const std::string& userId, int64_t versionIndex);
    // A new open commit for the user, dropping the one before.
    std::string CreateCommit(const std::string& userId);
    StageResult StageUpload(const std::string& userId, const std::string& commitId,
                            const std::string& clientPath, const std::string& sha256, std::string_view bytes);
    StageResult StageDeletion(const std::string& userId, const std::string& commitId,
                              const std::string& clientPath);
    // The new version's index; nothing when that is not the user's open commit.
    std::optional<int64_t> ApplyCommit(const std::string& userId, const std::string& commitId);
    bool RollbackCommit(const std::string& userId, const std::string& commitId);
    std::optional<std::string> FileBytes(const std::string& fileId);

private:
    bool IsOpenCommit(const std::string& userId, const std::string& commitId);
    int64_t LatestLocked(const std::string& userId);
    void DropCommitLocked(const std::string& userId);
    void DropUnusedFilesLocked(const std::string& userId);

    std::mutex mutex_;
    Database database_;
};

// A path inside the synced folder as clients name it: not empty, at most 260 bytes, relative,
// without "..", "\" or control characters.
bool IsSafeClientPath(std::string_view path);

}  // namespace driftwood_backend
