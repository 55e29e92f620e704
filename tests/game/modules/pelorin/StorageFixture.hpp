/*
 * Provides a real HTTP backend inside the test process and a fixture that runs the storage client
 * against it. Requests from the client pass through a pre-routing hook that can fail uploads or
 * replace the version listing, while tests reach the backend's store directly to publish versions
 * or inspect them. The server answers on its own threads, so the switches are shared between
 * threads and need the atomic or the mutex. The client is started by the first helper that needs
 * it.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "AccountStore.hpp"
#include "Routes.hpp"
#include "engine/serial/Sha256.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "tests/game/modules/pelorin/PelorinFixture.hpp"

namespace pelorin_test {

// The reference backend in this process on a loopback port, with switches that make its storage
// answers fail or lie.
class LoopbackBackend {
public:
    explicit LoopbackBackend(const std::string& database) : store_(database) {
        // Binding comes first because url() needs the port and the backend is built with that
        // address. Listening starts last, once the routes and the hook are in place.
        port_ = server_.bind_to_any_port("127.0.0.1");
        backend_ = std::make_unique<driftwood_backend::Backend>(store_, url());
        driftwood_backend::MountRoutes(server_, *backend_);
        // Runs on the server's threads before a route is chosen. Handled sends the answer filled
        // in here, and Unhandled passes the request on to the mounted routes.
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
        // The constructor returns only when the server runs, so a test can send a request at once
        // and the destructor has a running server to stop.
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackBackend() {
        // stop() makes listen_after_bind return, which lets the join finish. Both must happen
        // before the members used by the thread are destroyed.
        server_.stop();
        serving_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Replaces the answer of the latest-version request until it is called with nullopt, which
    // brings the real listing back.
    void Forge(std::optional<std::string> listing) {
        const std::lock_guard lock(mutex_);
        forgedListing = std::move(listing);
    }
    driftwood_backend::StorageStore& storage() { return backend_->storage; }

    std::atomic<bool> failUploads = false;

private:
    driftwood_backend::AccountStore store_;
    httplib::Server server_;
    // Held by pointer because it can be built only after the port is known.
    std::unique_ptr<driftwood_backend::Backend> backend_;
    std::thread serving_;
    std::mutex mutex_;
    std::optional<std::string> forgedListing;
    int port_ = 0;
};

// The backend client started against a loopback backend, with its synced folder at hand.
class StorageTest : public PelorinTest {
protected:
    // The data folder belongs to the base class, so it already exists when the database path is
    // made.
    StorageTest() : backend_((data_.path() / "backend.db").string()) {}

    // Starts the client if none exists, so the helpers below work as a test's first call and also
    // after a restart.
    Pelorin::Storage::z_StorageService& Storage() {
        if (!Pelorin::z_Pelorin::Instance()) Started(backend_.url());
        return *Client().storage;
    }
    void Write(const std::string& path, const std::string& text) {
        Storage().fileSystem->WritesBytesSync(
            path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    // nullopt means that the file is missing, and an empty string that it exists without content.
    std::optional<std::string> Read(const std::string& path) {
        const auto bytes = Storage().fileSystem->ReadBytesSync(path);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    }
    int32_t Index() { return Storage().state->data->versionIndex; }
    std::string UserId() {
        // Called for its side effect: the account can be read only once the client is started.
        Storage();
        return Account().playerId;
    }
    bool Sync(engine::Task<> task) { return Run(task); }
    // A new server version holding only `path` with `bytes`; the file's download address.
    std::string Publish(const std::string& path, const std::string& bytes) {
        const std::string commit = backend_.storage().CreateCommit(UserId());
        const int64_t before = backend_.storage().LatestVersionIndex(UserId());
        // Without an earlier version there is nothing to delete. Otherwise each of its files is
        // staged for deletion before the new one is staged, so that only the new one remains.
        if (const auto latest = backend_.storage().Version(UserId(), before))
            for (const driftwood_backend::StoredFile& file : latest->files)
                backend_.storage().StageDeletion(UserId(), commit, file.clientPath);
        backend_.storage().StageUpload(UserId(), commit, path, engine::Sha256Hex(bytes), bytes);
        // Dereferenced unchecked: the commit is expected to be applied.
        const int64_t index = *backend_.storage().ApplyCommit(UserId(), commit);
        const std::optional<driftwood_backend::StoredVersion> version =
            backend_.storage().Version(UserId(), index);
        for (const driftwood_backend::StoredFile& file : version->files)
            if (file.clientPath == path) return backend_.url() + "/storage/files/" + file.fileId;
        return {};
    }
    engine::Task<> WaitUntilIdle() {
        while (Storage().isSyncRequested()) co_await engine::WaitForNextFrame();
    }

    LoopbackBackend backend_;
};

}  // namespace pelorin_test
