#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/Connection.hpp"
#include "engine/net/RoomServer.hpp"

namespace engine {

// Connections over UDP (ENet) to endpoints "host:port". Reliable messages travel in order on one
// channel, unreliable ones sequenced on another.
class UdpConnector final : public Connector {
public:
    std::unique_ptr<Connection> Open(const std::string& endpoint) override;
    bool Supports(TransportProtocol protocol) const override { return protocol == TransportProtocol::Udp; }
};

// A room server listening on UDP. Service() carries its messages; drive it from one thread.
class UdpRoomServer {
public:
    // Port 0 lets the system choose a free one; throws std::runtime_error when it cannot listen.
    UdpRoomServer(RoomServerSettings settings, uint16_t port, const std::string& host = "127.0.0.1");
    ~UdpRoomServer();
    UdpRoomServer(const UdpRoomServer&) = delete;
    UdpRoomServer& operator=(const UdpRoomServer&) = delete;

    uint16_t port() const { return port_; }
    RoomServer& server();
    // Handles what arrives for up to `timeoutMs`, then sends what the server queued.
    void Service(int timeoutMs);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    uint16_t port_ = 0;
};

}  // namespace engine
