#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/net/UdpTransport.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

namespace net_testing {

// Where the room server runs for a test.
enum class BackendKind { Loopback, UdpThread, UdpProcess };
void PrintTo(BackendKind kind, std::ostream* out);
std::string BackendName(const ::testing::TestParamInfo<BackendKind>& info);

// One room server for a test, reachable as the region "eu".
class Backend {
public:
    virtual ~Backend() = default;
    virtual std::shared_ptr<engine::Connector> connector() = 0;
    virtual std::vector<engine::RegionEndpoint> regions() = 0;
    // Whether frames should leave the other side time to answer.
    virtual bool realTime() const = 0;
};
// The in-process service with one server made from `settings`, reachable as the region "eu".
class LoopbackBackend final : public Backend {
public:
    explicit LoopbackBackend(engine::RoomServerSettings settings)
        : network_(std::make_shared<engine::LoopbackNetwork>()) {
        network_->AddServer("eu-server", std::move(settings));
    }
    std::shared_ptr<engine::Connector> connector() override { return network_; }
    std::vector<engine::RegionEndpoint> regions() override { return {{"eu", "eu-server"}}; }
    bool realTime() const override { return false; }
    engine::LoopbackNetwork& network() { return *network_; }

private:
    std::shared_ptr<engine::LoopbackNetwork> network_;
};

// The server settings serve the in-process back ends; the server program runs with its defaults.
std::unique_ptr<Backend> MakeBackend(BackendKind kind, engine::RoomServerSettings settings = {});

using testing_support::ServerProcess;

// The server program as the back end, started with `options`.
class UdpProcessBackend final : public Backend {
public:
    explicit UdpProcessBackend(const std::vector<std::string>& options = {}) : process_(options) {}
    std::shared_ptr<engine::Connector> connector() override {
        return std::make_shared<engine::UdpConnector>();
    }
    std::vector<engine::RegionEndpoint> regions() override {
        return {{"eu", "127.0.0.1:" + std::to_string(process_.port())}};
    }
    bool realTime() const override { return true; }

private:
    ServerProcess process_;
};

// Records the room callbacks one peer receives, as short texts.
class CallbackLog final : public engine::RoomCallbacks {
public:
    std::vector<std::string> entries;
    std::vector<engine::RoomInfo> rooms;
    std::vector<engine::FriendInfo> friends;
    std::vector<engine::EventData> events;
    std::vector<engine::Properties> roomChanges;
    std::vector<std::pair<int32_t, engine::Properties>> playerChanges;
    std::map<std::string, std::string> authData;
    engine::DisconnectCause lastCause = engine::DisconnectCause::None;

    bool Has(const std::string& entry) const;
    size_t Count(const std::string& entry) const;

    void OnConnectedToMaster() override { entries.push_back("ConnectedToMaster"); }
    void OnDisconnected(engine::DisconnectCause cause) override;
    void OnCustomAuthenticationResponse(const std::map<std::string, std::string>& data) override {
        authData = data;
        entries.push_back("AuthResponse");
    }
    void OnCustomAuthenticationFailed(const std::string& message) override {
        entries.push_back("AuthFailed " + message);
    }
    void OnJoinedLobby() override { entries.push_back("JoinedLobby"); }
    void OnRoomListUpdate(const std::vector<engine::RoomInfo>& list) override;
    void OnCreatedRoom() override { entries.push_back("CreatedRoom"); }
    void OnCreateRoomFailed(int16_t code, const std::string&) override {
        entries.push_back("CreateRoomFailed " + std::to_string(code));
    }
    void OnJoinedRoom() override { entries.push_back("JoinedRoom"); }
    void OnJoinRoomFailed(int16_t code, const std::string&) override {
        entries.push_back("JoinRoomFailed " + std::to_string(code));
    }
    void OnJoinRandomFailed(int16_t code, const std::string&) override {
        entries.push_back("JoinRandomFailed " + std::to_string(code));
    }
    void OnLeftRoom() override { entries.push_back("LeftRoom"); }
    void OnPlayerEnteredRoom(const engine::RoomPlayer& p) override {
        entries.push_back("PlayerEntered " + std::to_string(p.actorNumber));
    }
    void OnPlayerLeftRoom(const engine::RoomPlayer& p) override {
        entries.push_back("PlayerLeft " + std::to_string(p.actorNumber));
    }
    void OnMasterClientSwitched(const engine::RoomPlayer& p) override {
        entries.push_back("MasterSwitched " + std::to_string(p.actorNumber));
    }
    void OnRoomPropertiesUpdate(const engine::Properties& changed) override {
        roomChanges.push_back(changed);
    }
    void OnPlayerPropertiesUpdate(const engine::RoomPlayer& p, const engine::Properties& changed) override {
        playerChanges.emplace_back(p.actorNumber, changed);
    }
    void OnFriendListUpdate(const std::vector<engine::FriendInfo>& list) override { friends = list; }
    void OnEvent(const engine::EventData& event) override { events.push_back(event); }
};

// One game on the room service: its own app, settings pointing at the backend, and a log.
struct Peer {
    Peer(Backend& backend, const std::string& userId);
    ~Peer();
    engine::RoomService& service();
    engine::App& app() { return *app_; }

    testing_support::TempFolder folder;
    std::unique_ptr<engine::App> app_;
    CallbackLog log;
};

// A fixture of peers that share one backend; StepUntil advances every app in turn.
class NetTest : public ::testing::TestWithParam<BackendKind> {
protected:
    void SetUp() override;
    void TearDown() override;

    Peer& AddPeer(const std::string& userId);
    // Steps every peer until `done` holds; false when it did not within the bound.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5.0);
    void StepFrames(int frames);
    // Connects and waits until ready.
    Peer& Connected(const std::string& userId);
    // Connects, then creates or joins `room` and waits until inside.
    Peer& InRoom(const std::string& userId, const std::string& room, const engine::RoomOptions& options = {});

    std::unique_ptr<Backend> backend_;
    std::vector<std::unique_ptr<Peer>> peers_;
};

}  // namespace net_testing
