/*
 * Syncs the player's folder with the server's numbered versions in both directions. Init downloads
 * a newer server version, and RequestSyncUpload later starts a delayed upload. Each direction runs
 * under a SyncScope, lets Compare diff fresh snapshots and, when files were to be moved, ends in
 * Finish, which records the new index and starts the waiting time. Failures travel as exceptions,
 * which the scope reflects in the status text. Three flags, for start ended, sync requested and
 * sync running, keep upload requests from overlapping with other work.
 */
#include "game/modules/pelorin/storage/z_StorageService.hpp"

#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Sha256.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncStatusWindow.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/utils/extensions/z_Utils.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"

namespace Pelorin::Storage {
namespace {

constexpr const char* kSyncFailed = "Error! Sync failed.";

// Hex digits match in either case, so "AB12" equals "ab12". The casts are needed because toupper
// is undefined for negative char values.
bool SameHash(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string CountAndSize(const char* verb, size_t count, int64_t size) {
    return std::string(verb) + " " + std::to_string(count) + " files (" +
           z_Utils::SizeToHuman(static_cast<float>(size)) + ")";
}

}  // namespace

// Marks a sync for its whole run; a sync that ends without Done says so in the status.
class z_StorageService::SyncScope {
public:
    explicit SyncScope(z_StorageService& service) : service_(service) { service_.isSyncing_ = true; }
    ~SyncScope() {
        // Runs when an exception unwinds the sync too. A text that already begins with "Error!",
        // such as the free space message, is kept; a leftover progress text like "Downloading 3
        // files" is replaced.
        if (!done_ && !service_.statusText_.starts_with("Error!")) service_.statusText_ = kSyncFailed;
        service_.isSyncing_ = false;
    }
    // A copy's destructor would clear isSyncing_ while the sync is still running.
    SyncScope(const SyncScope&) = delete;
    SyncScope& operator=(const SyncScope&) = delete;
    // Has to be the last step of a sync: whatever throws before it leaves done_ false, and the
    // destructor then reports the failure.
    void Done() { done_ = true; }

private:
    z_StorageService& service_;
    bool done_ = false;
};

engine::Task<> z_StorageService::Init() {
    api = std::make_unique<z_StorageApi>(baseUrl);
    // Must be set before any snapshot or transfer, since those dereference fileSystem without a
    // check.
    fileSystem = z_FileSystemManager::Required().GetSyncedPlayerFileSystem();
    if (isOnline()) {
        const bool newer = co_await IsServerHasNewVersion();
        if (newer) {
            ui_WindowManager& windows = *ui_WindowManager::Instance();
            ui_CloudSyncDownloadWindow* window = windows.CreateWindow<ui_CloudSyncDownloadWindow>();
            if (window) window->gameObject().SetActive(true);
            // Held as a Ref across the await, because the window may be destroyed while the
            // download runs; it is tested again before being closed.
            const engine::Ref<ui_CloudSyncDownloadWindow> shown =
                window ? engine::Ref<ui_CloudSyncDownloadWindow>(*window)
                       : engine::Ref<ui_CloudSyncDownloadWindow>();
            // An error escaping here would end Init early, leaving the window open and startEnded_
            // false.
            co_await z_TaskExtension::IgnoreErrors(SyncDownload());
            if (shown && ui_WindowManager::HasInstance())
                ui_WindowManager::Instance()->HideAndDestroyWindow(shown.get());
        }
    }
    // Set last, so that no upload request is accepted while the start download may still be
    // changing the folder.
    startEnded_ = true;
}

void z_StorageService::RequestSyncUpload(bool ignoreTimeout) {
    if (!startEnded_ || isSyncing_ || isSyncRequested_) return;
    if (!ignoreTimeout && engine::CurrentTime().time() < nextSyncPossibleTime_) return;
    // Raised before the task starts, so a second request during the delay returns at the first
    // check.
    isSyncRequested_ = true;
    z_TaskExtension::AttachToComponent(DelayedUpload(), *this).Forget();
}

engine::Task<> z_StorageService::DelayedUpload() {
    statusText_ = "Preparing to sync";
    // The local snapshot is taken after this wait, so files written during it still go into the
    // same upload.
    co_await engine::WaitForSeconds(delayBeforeStartRequestSync);
    // If the sync's error escaped, the flag below would stay set and every later request would be
    // ignored.
    co_await z_TaskExtension::IgnoreErrors(SyncUpload());
    isSyncRequested_ = false;
}

// Pairs the index of the last completed sync with the files as they are now, so edits made since
// then show up as differences under the old index.
z_StorageSnapshot z_StorageService::GetLocalSnapshot() const {
    z_StorageSnapshot snapshot{state->data->versionIndex, {}};
    for (const z_FileSystemFileInfo& file : fileSystem->GetFilesInfo("", true, "*"))
        snapshot.files[file.path] = z_StorageFileInfo{file.path, file.sha256, "", file.size};
    return snapshot;
}

engine::Task<z_StorageSnapshot> z_StorageService::GetRemoteSnapshot(int32_t versionIndex) const {
    const VersionResponse version = co_await api->GetVersion(versionIndex);
    // The index comes from the answer, not from the argument: asking for -1 yields the real number
    // of the latest version.
    z_StorageSnapshot snapshot{version.versionIndex, {}};
    for (const FileInfoResponse& file : version.files) {
        // These paths later decide which local files are written, replaced and deleted, so one bad
        // entry fails the whole snapshot before anything is touched.
        if (!IsSafeStoragePath(file.clientPath))
            throw std::runtime_error("The server listed an unsafe path: \"" + file.clientPath + "\"");
        snapshot.files[file.clientPath] =
            z_StorageFileInfo{file.clientPath, file.sha256, file.url, file.size};
    }
    co_return snapshot;
}

engine::Task<bool> z_StorageService::IsServerHasNewVersion() const {
    const int32_t remote = co_await api->GetLatestVersionIndex();
    const int32_t local = state->data->versionIndex;
    engine::LogInfo("remote version index " + std::to_string(remote) + " local version index " +
                    std::to_string(local));
    // Equal indexes are not newer: with 5 on both sides the answer is false even if files differ,
    // and those local edits wait for an upload.
    co_return local < remote;
}

engine::Task<std::optional<z_StorageSnapshotCompareResult>> z_StorageService::Compare() {
    statusText_ = "Syncing";
    const z_StorageSnapshot local = GetLocalSnapshot();
    statusText_ = "Get remote snapshot";
    const z_StorageSnapshot remote = co_await GetRemoteSnapshot(-1);
    engine::LogInfo("Let's compare");
    z_StorageSnapshotCompareResult result = z_StorageSnapshotCompareResult::Compare(local, remote);
    if (!result.IsEmpty()) co_return result;
    // Takes the higher index even though no file moved: with local 3, remote 5 and identical files
    // the state becomes 5, so the next start does not see a newer version again.
    versionIndex() = result.versionIndex;
    statusText_ = "Synced. Nothing to do.";
    co_return std::nullopt;
}

// Called only after all file steps have succeeded, so an earlier failure keeps the old index and
// the next sync compares from there.
void z_StorageService::Finish(int32_t newVersionIndex) {
    versionIndex() = newVersionIndex;
    // With the default delay of 10, a sync finished at time 100 turns away ordinary requests until
    // 110.
    nextSyncPossibleTime_ = engine::CurrentTime().time() + delayBetweenSyncs;
    statusText_ = "Synced successfully\nVersion: " + std::to_string(newVersionIndex);
}

engine::Task<> z_StorageService::SyncDownload() {
    SyncScope scope(*this);
    const std::optional<z_StorageSnapshotCompareResult> result = co_await Compare();
    if (result) co_await Download(*result);
    scope.Done();
}

engine::Task<> z_StorageService::Download(const z_StorageSnapshotCompareResult& result) {
    const int64_t freeSpace = readFreeSpace ? readFreeSpace() : fileSystem->GetFreeSpace();
    const int64_t size = result.CalculateDownloadSize();
    engine::LogInfo("Will be downloaded " + std::to_string(size) + " bytes");
    statusText_ = CountAndSize("Downloading", result.GetDownloadCount(), size);
    // New files are staged before the old ones are replaced, so more than their plain size is
    // required: 10,000,000 bytes need 25,000,000 free. For small downloads the fixed minimum
    // decides instead: 1,000,000 bytes still need 20,971,520 by default.
    if (freeSpace < minFreeSpace || static_cast<double>(size) * 2.5 > static_cast<double>(freeSpace)) {
        // The "Error!" prefix makes SyncScope keep this text instead of the general failure
        // message.
        statusText_ = "Error! Not enough free space.";
        throw std::runtime_error("Not enough free space");
    }
    // Every file arrives and is checked in a temporary folder before the synced folder changes.
    const z_FileSystemManager::StagingFolder staging =
        z_FileSystemManager::Required().ReserveTempFileSystem();
    for (const z_StorageFileInfo& file : result.downloadToLocal()) {
        engine::LogInfo("download file " + file.path);
        std::vector<uint8_t> bytes = co_await z_StorageApi::DownloadFile(file.url);
        // The cheap size test comes first and spares the hashing on a mismatch. A throw here
        // leaves the synced folder as it was, since only the staging folder has been written.
        if (static_cast<int64_t>(bytes.size()) != file.size ||
            !SameHash(engine::Sha256Hex(bytes), file.sha256))
            throw std::runtime_error("The downloaded file " + file.path + " is not the listed one");
        co_await staging.fileSystem().WritesBytesAsyncUnsafe(file.path, std::move(bytes));
    }
    // Deletions go before the moves, so that a removed file "a" is out of the way when a new "a/b"
    // needs a folder of that name.
    for (const z_StorageFileInfo& file : result.deleteFromLocal()) {
        engine::LogInfo("delete from local" + file.path);
        fileSystem->DeleteFile(file.path);
    }
    for (const z_StorageFileInfo& file : result.downloadToLocal()) {
        engine::LogInfo("move file " + file.path);
        z_BasicFileSystem::MoveFileBetweenFileSystems(staging.fileSystem(), file.path, *fileSystem,
                                                      file.path);
    }
    // Recording the index after the last move means that an interrupted update still looks older
    // than the server at the next start and is compared again.
    Finish(result.versionIndex);
}

engine::Task<> z_StorageService::SyncUpload() {
    SyncScope scope(*this);
    const std::optional<z_StorageSnapshotCompareResult> result = co_await Compare();
    // No result means that both sides match and Compare has already set the index and the status.
    if (result && result->localIsNewer) co_await Upload(*result);
    // A newer server version is left for the next start to download; the index stays.
    if (result && !result->localIsNewer) {
        engine::LogInfo("The server has a newer version: nothing is uploaded");
        statusText_ = "Synced. Nothing to do.";
    }
    scope.Done();
}

engine::Task<> z_StorageService::Upload(const z_StorageSnapshotCompareResult& result) {
    const int64_t size = result.CalculateUploadSize();
    engine::LogInfo("Will be uploaded " + std::to_string(size) + " bytes");
    statusText_ = CountAndSize("Uploading", result.GetUploadCount(), size);
    // Must precede the deletes and uploads, which send the id stored by this call.
    co_await api->CommitCreate();
    // A change the server refused rolls the commit back: no version without that change.
    std::optional<int> refused;
    for (const z_StorageFileInfo& file : result.deleteFromRemote()) {
        engine::LogInfo("delete file in remote " + file.path);
        const engine::http::HttpResponse answer = co_await api->DeleteFile(file.path);
        // The first refusal ends this loop and is tested at the top of the next one, so no further
        // change is sent before the rollback.
        if (!answer.IsSuccess()) refused = answer.status();
        if (refused) break;
    }
    for (const z_StorageFileInfo& file : result.uploadToRemote()) {
        if (refused) break;
        std::optional<std::vector<uint8_t>> bytes = co_await fileSystem->ReadBytesAsync(file.path);
        // A file from the snapshot may have become unreadable by now. The rollback comes before
        // the throw, as nothing further up closes the commit.
        if (!bytes) {
            co_await api->CommitRollback();
            throw std::runtime_error("Cannot read " + file.path);
        }
        engine::LogInfo("uploading file " + file.path);
        const engine::http::HttpResponse answer =
            co_await api->UploadFile(file.path, file.sha256, std::move(*bytes));
        if (!answer.IsSuccess()) refused = answer.status();
    }
    if (refused) {
        co_await api->CommitRollback();
        throw std::runtime_error("The server refused a change with status " + std::to_string(*refused));
    }
    // The number to record is the one the server answers for the applied commit;
    // result.versionIndex only holds the higher of the two compared indexes.
    const int32_t applied = co_await api->CommitApply();
    Finish(applied);
}

}  // namespace Pelorin::Storage
