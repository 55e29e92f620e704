#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/frame/z_BaseServiceState.hpp"
#include "game/modules/pelorin/storage/StorageRecords.hpp"
#include "game/modules/pelorin/storage/z_StorageApi.hpp"
#include "game/modules/pelorin/storage/z_StorageSnapshot.hpp"
#include "game/utils/files/z_FileSystem.hpp"

namespace Pelorin::Storage {

// Keeps the player's synced folder in step with the backend's numbered versions: a newer server
// version is downloaded at the start, local changes are uploaded on request.
class z_StorageService : public z_BaseServiceWithState<z_StorageState> {
public:
    std::unique_ptr<z_StorageApi> api;
    std::optional<z_FileSystem> fileSystem;
    // Bytes of free space below which a download is refused.
    int32_t minFreeSpace = 20 * 1024 * 1024;
    // The free bytes on the synced folder's device; unset: the file system's own reading.
    std::function<int64_t()> readFreeSpace;
    float delayBeforeStartRequestSync = 2;
    float delayBetweenSyncs = 10;

    bool isSyncing() const { return isSyncing_; }
    bool isSyncRequested() const { return isSyncRequested_; }
    const std::string& statusText() const { return statusText_; }
    float nextSyncPossibleTime() const { return nextSyncPossibleTime_; }

    engine::Task<> Init() override;
    std::unique_ptr<z_StorageState> CreateState() override { return std::make_unique<z_StorageState>(); }

    // An upload after a short delay. Ignored while a sync waits or runs, before the start ended,
    // and, unless `ignoreTimeout`, for a while after a sync that changed something.
    void RequestSyncUpload(bool ignoreTimeout);

    z_StorageSnapshot GetLocalSnapshot() const;
    // Fails when a listed path is not a safe relative path.
    engine::Task<z_StorageSnapshot> GetRemoteSnapshot(int32_t versionIndex) const;
    engine::Task<bool> IsServerHasNewVersion() const;
    // Both fail on any failure; the version index then stays as it was.
    engine::Task<> SyncDownload();
    engine::Task<> SyncUpload();

private:
    class SyncScope;

    engine::Task<> DelayedUpload();
    // The differences, or nothing (and the state updated) when there are none.
    engine::Task<std::optional<z_StorageSnapshotCompareResult>> Compare();
    engine::Task<> Download(const z_StorageSnapshotCompareResult& result);
    engine::Task<> Upload(const z_StorageSnapshotCompareResult& result);
    void Finish(int32_t versionIndex);
    int32_t& versionIndex() { return state->data->versionIndex; }

    bool isSyncing_ = false;
    bool isSyncRequested_ = false;
    bool startEnded_ = false;
    float nextSyncPossibleTime_ = 0;
    std::string statusText_;
};

}  // namespace Pelorin::Storage
