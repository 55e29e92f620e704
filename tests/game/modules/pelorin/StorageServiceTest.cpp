#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "AccountStore.hpp"
#include "Routes.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/modules/pelorin/glue/z_BaseGameEventProviderForPelorin.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "tests/game/modules/pelorin/PelorinFixture.hpp"

namespace pelorin_test {
namespace {

// The reference backend in this process on a loopback port, with switches that make its storage
// answers fail or lie.
class LoopbackBackend {
public:
    explicit LoopbackBackend(const std::string& database) : store_(database) {
        port_ = server_.bind_to_any_port("127.0.0.1");
        backend_ = std::make_unique<driftwood_backend::Backend>(store_, url());
        driftwood_backend::MountRoutes(server_, *backend_);
        server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            if (failUploads && request.method == "PUT" && request.path == "/storage/api/upload") {
                // Answered before the body is read: the connection cannot carry another request.
                response.status = 500;
                response.set_header("Connection", "close");
                return httplib::Server::HandlerResponse::Handled;
            }
            if (forgedListing && request.path == "/storage/api/version/latest") {
                response.set_content(*forgedListing, "application/json");
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackBackend() {
        server_.stop();
        serving_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Forge(std::optional<std::string> listing) {
        const std::lock_guard lock(mutex_);
        forgedListing = std::move(listing);
    }
    driftwood_backend::StorageStore& storage() { return backend_->storage; }

    std::atomic<bool> failUploads = false;

private:
    driftwood_backend::AccountStore store_;
    httplib::Server server_;
    std::unique_ptr<driftwood_backend::Backend> backend_;
    std::thread serving_;
    std::mutex mutex_;
    std::optional<std::string> forgedListing;
    int port_ = 0;
};

class StorageServiceTest : public PelorinTest {
protected:
    StorageServiceTest() : backend_((data_.path() / "backend.db").string()) {}

    Pelorin::Storage::z_StorageService& Storage() {
        if (!Pelorin::z_Pelorin::Instance()) Started(backend_.url());
        return *Client().storage;
    }
    void Write(const std::string& path, const std::string& text) {
        Storage().fileSystem->WritesBytesSync(
            path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    std::optional<std::string> Read(const std::string& path) {
        const auto bytes = Storage().fileSystem->ReadBytesSync(path);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    int32_t Index() { return Storage().state->data->versionIndex; }
    std::string UserId() {
        Storage();
        return Account().playerId;
    }
    bool Sync(engine::Task<> task) { return Run(task); }
    engine::Task<> WaitUntilIdle() {
        while (Storage().isSyncRequested()) co_await engine::WaitForNextFrame();
    }

    LoopbackBackend backend_;
};

TEST_F(StorageServiceTest, AnUploadSendsLocalChangesAndADownloadMirrorsTheNewerVersion) {
    Write("settings.json", "one");
    Write("dir/currencies.json", "coins");
    Sync(Storage().SyncUpload());
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Storage().statusText(), "Synced successfully\nVersion: 1");
    EXPECT_FALSE(Storage().isSyncing());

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
    EXPECT_EQ(backend_.storage().LatestVersionIndex(UserId()), 2);

    // A fresh device: index 0, other files.
    Storage().state->data->versionIndex = 0;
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
    backend_.failUploads = true;
    Sync(z_TaskExtension::IgnoreErrors(Storage().SyncUpload()));
    backend_.failUploads = false;
    EXPECT_EQ(Index(), 1) << "the index is kept";
    EXPECT_EQ(backend_.storage().LatestVersionIndex(UserId()), 1) << "no version without the file";
    EXPECT_EQ(Storage().statusText(), "Error! Sync failed.");
    EXPECT_FALSE(Storage().isSyncing());

    Storage().state->data->versionIndex = 0;  // the server is newer now
    Sync(Storage().SyncUpload());
    EXPECT_EQ(Index(), 0) << "the next start downloads";
    EXPECT_EQ(backend_.storage().LatestVersionIndex(UserId()), 1);
}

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
    backend_.Forge(std::nullopt);

    // A listed file whose bytes do not match its hash.
    const std::string commit = backend_.storage().CreateCommit(UserId());
    backend_.storage().StageUpload(UserId(), commit, "keep.txt", std::string(64, 'A'), "evil");
    backend_.storage().ApplyCommit(UserId(), commit);
    Sync(z_TaskExtension::IgnoreErrors(Storage().SyncDownload()));
    EXPECT_EQ(Read("keep.txt"), "mine");
    EXPECT_EQ(Index(), 0);
}

TEST_F(StorageServiceTest, ASecondRequestSoonAfterASyncWithChangesIsIgnoredUnlessForced) {
    Storage().delayBeforeStartRequestSync = 0;
    Write("a.txt", "a");
    Storage().RequestSyncUpload(false);
    Storage().RequestSyncUpload(false);  // ignored: one is pending
    Sync(WaitUntilIdle());
    EXPECT_EQ(Index(), 1);
    Write("a.txt", "b");
    Storage().RequestSyncUpload(false);
    EXPECT_FALSE(Storage().isSyncRequested()) << "within ten seconds";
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

}  // namespace
}  // namespace pelorin_test
