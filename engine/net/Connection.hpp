#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/NetValue.hpp"
#include "engine/net/RoomServer.hpp"

namespace engine {

enum class ConnectionStatus { Connecting, Open, Closed };

// A client's link to one room server: whole messages, reliable ones in order.
class Connection {
public:
    virtual ~Connection() = default;
    virtual ConnectionStatus status() const = 0;
    virtual void Send(Bytes message, Delivery delivery) = 0;
    // The messages that arrived since the last call, in order.
    virtual std::vector<Bytes> Receive() = 0;
    // Pushes queued messages out.
    virtual void Flush() {}
    virtual void Close() = 0;
};

enum class TransportProtocol { Udp, Tcp };

// Opens connections to region endpoints.
class Connector {
public:
    virtual ~Connector() = default;
    // Null when the endpoint cannot be understood.
    virtual std::unique_ptr<Connection> Open(const std::string& endpoint) = 0;
    virtual bool Supports(TransportProtocol protocol) const = 0;
};

}  // namespace engine
