#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/RegionPicker.hpp"
#include "engine/net/client/ClientContext.hpp"

namespace engine {

// The client's connection: the choice of region, opening and closing the link, the hello and
// its answer, and the server clock estimated from pings.
class ClientLink {
public:
    // `onLost` clears what the client held of a room when the connection goes.
    ClientLink(ClientContext& context, std::function<void()> onLost);

    RoomServiceSettings& settings() { return settings_; }
    void SetConnector(std::shared_ptr<Connector> connector) { connector_ = std::move(connector); }
    Connector* connector() const { return connector_.get(); }
    AuthenticationValues& authValues() { return authValues_; }
    const AuthenticationValues& authValues() const { return authValues_; }
    void SetRegionFilter(std::vector<std::string> codes) { regionFilter_ = std::move(codes); }
    const std::vector<std::string>& regionFilter() const { return regionFilter_; }
    std::string bestRegionSummary() const;
    void ResetBestRegionSummary();
    const std::string& currentRegion() const { return currentRegion_; }
    DisconnectCause disconnectCause() const { return disconnectCause_; }
    const std::string& userId() const { return userId_; }

    ConnectAnswer Connect();
    void Disconnect();

    // Advances the region ping and the handshake, then hands each arrived message to `handle`.
    void Receive(const std::string& nickName, const std::function<void(const Bytes&)>& handle);
    // Raises a pending disconnect callback, then pings the server while connected.
    void AfterReceive();

    void HandleWelcome(const protocol::Welcome& welcome);
    void HandleAuthFailed(const protocol::AuthFailed& failed);
    void HandleClosing(const protocol::Closing& closing);
    void HandlePong(const protocol::Pong& pong);
    int32_t ServerTimestamp() const;
    // The round trip of the last answered ping; 0 before the first.
    int32_t lastRoundTripMs() const { return lastRoundTripMs_; }

private:
    void StartConnection(const RegionEndpoint& region);
    void FinishRegionPing();
    void ConnectionLost(DisconnectCause cause);
    void PingServer();

    ClientContext& context_;
    std::function<void()> onLost_;
    RoomServiceSettings settings_;
    std::shared_ptr<Connector> connector_;
    std::unique_ptr<RegionPicker> regionPicker_;
    AuthenticationValues authValues_;
    std::vector<std::string> regionFilter_;
    DisconnectCause disconnectCause_ = DisconnectCause::None;
    bool pendingDisconnectCallback_ = false;
    bool loggedTransport_ = false;
    std::string currentRegion_;
    std::string userId_;
    double serverOffsetMs_ = 0.0;
    double bestRoundTripMs_ = 1e18;
    int32_t lastRoundTripMs_ = 0;
    double nextPingAt_ = 0.0;
};

}  // namespace engine
