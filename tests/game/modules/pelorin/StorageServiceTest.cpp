/*
 * Runs whole storage syncs between a client folder and a loopback backend, and checks the files,
 * the version index, the status text and the throttle afterwards. A test writes local files or
 * publishes a server version, runs a sync to its end and then compares both sides. Setting the
 * client's index to 0 is the usual way to make the server the newer side. Syncs that are meant to
 * fail are wrapped in IgnoreErrors, so the test can go on and inspect what they left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/modules/pelorin/glue/z_BaseGameEventProviderForPelorin.hpp"
#include "game/modules/pelorin/glue/z_FileStreamingDownloadRequest.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "tests/game/modules/pelorin/StorageFixture.hpp"

namespace pelorin_test {
namespace {

using StorageServiceTest = StorageTest;

TEST_F(StorageServiceTest, AnUploadSendsLocalChangesAndADownloadMirrorsTheNewerVersion) {
    Write("settings.json", "one");
    Write("dir/currencies.json", "coins");
    Sync(Storage().SyncUpload());
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Storage().statusText(), "Synced successfully\nVersion: 1");
    EXPECT_FALSE(Storage().isSyncing());

    // One file is deleted and the other changed, so version 2 must list just the changed one.
    Storage().fileSystem->DeleteFile("settings.json");
    Write("dir/currencies.json", "COINS");
    Sync(Storage().SyncUpload());
    EXPECT_EQ(Index(), 2);
    const auto latest = backend_.storage().Version(UserId(), 2);
    ASSERT_TRUE(latest);
    ASSERT_EQ(latest->files.size(), 1u);
    EXPECT_EQ(latest->files[0].clientPath, "dir/currencies.json");

    Sync(Storage().SyncUpload());
    EXPECT_EQ(Storage().statusText(), "Synced. Nothing to do.");
    // Still 2: an upload that finds no difference makes no version.
    EXPECT_EQ(backend_.storage().LatestVersionIndex(UserId()), 2);

    // A fresh device: index 0, other files.
    Storage().state->data->versionIndex = 0;
    // Both files are stale in different ways: version 2 does not list settings.json, so the
    // download removes it, while currencies.json is listed and gets overwritten.
    Write("settings.json", "stale");
    Write("dir/currencies.json", "stale");
    Sync(Storage().SyncDownload());
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(Read("settings.json"), std::nullopt);
    EXPECT_EQ(Read("dir/currencies.json"), "COINS");
}

TEST_F(StorageServiceTest, ARefusedUploadRollsBackAndANewerServerGetsNothing) {
    Write("a.txt", "a");
    Sync(Storage().SyncUpload());
    ASSERT_EQ(Index(), 1);
    Write("a.txt", "b");
    // The backend now answers each upload with 500, so the sync breaks after the client has found
    // something to send.
    backend_.failUploads = true;
    Sync(z_TaskExtension::IgnoreErrors(Storage().SyncUpload()));
    backend_.failUploads = false;
    EXPECT_EQ(Index(), 1) << "the index is kept";
    EXPECT_EQ(backend_.storage().LatestVersionIndex(UserId()), 1) << "no version without the file";
    EXPECT_EQ(Storage().statusText(), "Error! Sync failed.");
    EXPECT_FALSE(Storage().isSyncing());

    Storage().state->data->versionIndex = 0;  // the server is newer now
    // An upload with index 0 against the server's 1 must neither send files nor take over the
    // server's index. Keeping 0 is what makes a later download see the server as newer.
    Sync(Storage().SyncUpload());
    EXPECT_EQ(Index(), 0) << "the next start downloads";
    EXPECT_EQ(backend_.storage().LatestVersionIndex(UserId()), 1);
}

// Three bad answers are tried: a path that leaves the synced folder, an address that is not HTTP,
// and bytes that do not fit their hash. Each has a higher index than the client's 0, so the
// download is really attempted.
TEST_F(StorageServiceTest, AnUnsafeOrWrongListingChangesNoFile) {
    Write("keep.txt", "mine");
    for (
        const std::string& listing : std::vector<std::string>{
            std::string(R"({"versionIndex":5,"files":[{"clientPath":"../x","size":1,"sha256":"00","url":")") +
                backend_.url() + "/storage/files/00000000000000000000000000000000\"}]}",
            std::string(
                R"({"versionIndex":5,"files":[{"clientPath":"keep.txt","size":4,"sha256":"00","url":"file:///etc/passwd"}]})")}) {
        backend_.Forge(listing);
        Sync(z_TaskExtension::IgnoreErrors(Storage().SyncDownload()));
        EXPECT_EQ(Read("keep.txt"), "mine") << listing;
        EXPECT_EQ(Index(), 0);
        EXPECT_EQ(Storage().statusText(), "Error! Sync failed.");
    }
    // The last case needs the backend's own listing again.
    backend_.Forge(std::nullopt);

    // A listed file whose bytes do not match its hash.
    const std::string commit = backend_.storage().CreateCommit(UserId());
    // The hash has the usual 64 hex digits and "evil" is as long as "mine", so neither the form of
    // the hash nor the size gives the mismatch away.
    backend_.storage().StageUpload(UserId(), commit, "keep.txt", std::string(64, 'A'), "evil");
    backend_.storage().ApplyCommit(UserId(), commit);
    Sync(z_TaskExtension::IgnoreErrors(Storage().SyncDownload()));
    EXPECT_EQ(Read("keep.txt"), "mine");
    EXPECT_EQ(Index(), 0);
}

TEST_F(StorageServiceTest, ASecondRequestSoonAfterASyncWithChangesIsIgnoredUnlessForced) {
    // Without the delay a request starts its sync promptly, which keeps the test short.
    Storage().delayBeforeStartRequestSync = 0;
    Write("a.txt", "a");
    Storage().RequestSyncUpload(false);
    Storage().RequestSyncUpload(false);  // ignored: one is pending
    Sync(WaitUntilIdle());
    EXPECT_EQ(Index(), 1);
    Write("a.txt", "b");
    // The sync just finished had changes, so this unforced request is dropped although a.txt
    // differs again.
    Storage().RequestSyncUpload(false);
    EXPECT_FALSE(Storage().isSyncRequested()) << "within ten seconds";
    // Forcing skips the waiting time, and the second change reaches the server as version 2.
    Storage().RequestSyncUpload(true);
    EXPECT_TRUE(Storage().isSyncRequested());
    Sync(WaitUntilIdle());
    EXPECT_EQ(Index(), 2);
}

TEST_F(StorageServiceTest, TheGameSavedHookAsksForAThrottledUploadAndTheLanguageReachesTheClient) {
    Storage().delayBeforeStartRequestSync = 0;
    auto* provider = Pelorin::z_BaseGameEventProviderForPelorin::Instance();
    ASSERT_NE(provider, nullptr) << "the client's object carries it";
    Write("a.txt", "a");
    // Behaves like an unforced RequestSyncUpload: the first call leads to a sync, and the one soon
    // after it is dropped.
    provider->InvokeGameSaved();
    EXPECT_TRUE(Storage().isSyncRequested());
    Sync(WaitUntilIdle());
    EXPECT_EQ(Index(), 1);
    Write("a.txt", "b");
    provider->InvokeGameSaved();
    EXPECT_FALSE(Storage().isSyncRequested()) << "throttled";
    provider->OnLanguageCodeChanged("de");
    EXPECT_EQ(Client().languageCode, "de");
}

TEST_F(StorageServiceTest, EqualIndexesDownloadNothingAtTheStartAndUploadTheLocalSideInOneCommit) {
    Write("settings.json", "one");
    Write("remote-only.json", "r");
    Sync(Storage().SyncUpload());
    ASSERT_EQ(Index(), 1);
    // One deletion, one change and one new file, made after version 1 was stored on both sides.
    Storage().fileSystem->DeleteFile("remote-only.json");
    Write("settings.json", "two");
    Write("new.json", "n");

    // The client is started again by the Index() call on the next line, through Storage().
    Restart();
    EXPECT_EQ(Index(), 1) << "the start found equal indexes";
    EXPECT_EQ(Read("settings.json"), "two") << "and downloaded nothing";
    EXPECT_EQ(Read("remote-only.json"), std::nullopt);

    Sync(Storage().SyncUpload());
    // Three differences raise the index by one, from 1 to 2, so they went up together.
    EXPECT_EQ(Index(), 2) << "one commit";
    const auto latest = backend_.storage().Version(UserId(), 2);
    ASSERT_TRUE(latest);
    std::vector<std::string> paths;
    for (const driftwood_backend::StoredFile& file : latest->files) paths.push_back(file.clientPath);
    // Sorted so that the check does not depend on the order in which the server lists files.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"new.json", "settings.json"}));

    const float throttle = Storage().nextSyncPossibleTime();
    Sync(Storage().SyncUpload());
    EXPECT_EQ(Storage().statusText(), "Synced. Nothing to do.");
    EXPECT_EQ(Storage().nextSyncPossibleTime(), throttle) << "a sync without changes leaves the throttle";
    EXPECT_EQ(backend_.storage().LatestVersionIndex(UserId()), 2);
}

// 13 MiB needs 2.5 * 13 = 32.5 MiB, so 30 is refused and 33 is enough. For a single byte the fixed
// minimum decides: 19 MiB is refused and 20 is enough.
TEST_F(StorageServiceTest, ADownloadNeedsTwoAndAHalfTimesItsSizeAndTheLeastFreeSpace) {
    constexpr int64_t MiB = 1024 * 1024;
    struct Case {
        int64_t freeSpace;
        int64_t size;
        bool downloads;
    };
    for (const Case& c : {Case{30 * MiB, 13 * MiB, false}, Case{19 * MiB, 1, false},
                          Case{33 * MiB, 13 * MiB, true}, Case{20 * MiB, 1, true}}) {
        // A name of its own for each case, so a file from an earlier round cannot make Read
        // succeed.
        const std::string path = "file" + std::to_string(c.freeSpace) + "-" + std::to_string(c.size);
        Storage().readFreeSpace = [&c] { return c.freeSpace; };
        // Back to 0, because a download that succeeded in an earlier round would have raised the
        // index.
        Storage().state->data->versionIndex = 0;
        Publish(path, std::string(static_cast<size_t>(c.size), 'x'));
        Sync(z_TaskExtension::IgnoreErrors(Storage().SyncDownload()));
        EXPECT_EQ(Read(path).has_value(), c.downloads) << path;
        if (c.downloads) {
            EXPECT_EQ(Index(), backend_.storage().LatestVersionIndex(UserId())) << path;
        } else {
            EXPECT_EQ(Index(), 0) << path;
            EXPECT_EQ(Storage().statusText(), "Error! Not enough free space.") << path;
        }
    }
}

TEST_F(StorageServiceTest, AStreamedDownloadWritesTheWholeAnswerAndAFailedOneLeavesNoFile) {
    const std::string url = Publish("big.bin", std::string(300000, 'b'));
    // The test does not create the "streamed" folder, so the download has to.
    const std::filesystem::path target = data_.path() / "streamed" / "big.bin";
    Pelorin::z_FileStreamingDownloadRequest request;
    // Kept in a variable because the result is read after Run has finished the task.
    engine::Task<bool> download = request.Download(url, target.string());
    Run(download);
    EXPECT_TRUE(download.Result());
    EXPECT_TRUE(request.downloadCompleted);
    EXPECT_FALSE(request.cancellationTokenSource.has_value());
    EXPECT_EQ(std::filesystem::file_size(target), 300000u);

    // The first address reaches the running backend, the second a port of this machine where no
    // answer is expected. The request object is used again, so downloadCompleted must fall back to
    // false.
    for (const std::string& failing : {backend_.url() + "/storage/files/00000000000000000000000000000000",
                                       std::string("http://127.0.0.1:1/x")}) {
        engine::Task<bool> missing = request.Download(failing, target.string());
        Run(missing);
        EXPECT_FALSE(missing.Result()) << failing;
        EXPECT_FALSE(request.downloadCompleted) << failing;
        EXPECT_FALSE(std::filesystem::exists(target)) << failing << ": no file is left";
        // Gives the next round an existing file, as the finished download did for the first, so
        // the check shows that a failure removes what was there.
        std::ofstream(target) << "old";
    }
}

}  // namespace
}  // namespace pelorin_test
