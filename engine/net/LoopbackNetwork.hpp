#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/net/Connection.hpp"
#include "engine/net/RoomServer.hpp"

namespace engine {

// The room service inside the process: one room server per endpoint, shared by every app that
// connects through it. A message is handled by the server when it is sent and reaches each
// receiving client at that client's next frame, in order. Single-threaded, so deterministic.
class LoopbackNetwork final : public Connector {
public:
    LoopbackNetwork();
    ~LoopbackNetwork() override;

    // Adds a server reachable at `endpoint` (a region's endpoint in the client settings).
    RoomServer& AddServer(const std::string& endpoint, RoomServerSettings settings = {});
    RoomServer* FindServer(const std::string& endpoint);

    // Each connection comes from an address of its own.
    std::unique_ptr<Connection> Open(const std::string& endpoint) override;
    // A connection from `address`, shared by every connection opened from it.
    std::unique_ptr<Connection> OpenFrom(const std::string& endpoint, const std::string& address);
    bool Supports(TransportProtocol) const override { return true; }

    // One server and the inboxes of its clients; internal.
    struct Host;

private:
    std::map<std::string, std::shared_ptr<Host>> hosts_;
};

}  // namespace engine
