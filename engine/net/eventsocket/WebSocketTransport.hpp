#pragma once

// Kept to the standard library: the one source that implements it is built apart from the rest
// of the engine, with the websocket library's headers.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::eventsocket {

// What happened on a websocket since the last poll, in order.
struct TransportEvent {
    enum class Kind { Opened, Message, Closed };
    Kind kind = Kind::Closed;
    std::string text;  // the message, or why the socket closed
};

// One websocket connection, driven by polling from the main thread: nothing runs between polls.
class WebSocketTransport {
public:
    virtual ~WebSocketTransport() = default;
    // Starts connecting to a ws:// or wss:// address; the outcome comes from Poll.
    virtual void Open(const std::string& address) = 0;
    // A text frame; dropped when the socket is not open.
    virtual void Send(const std::string& text) = 0;
    // Starts a normal close; no events follow.
    virtual void Close() = 0;
    virtual std::vector<TransportEvent> Poll() = 0;
};

// A websocket over TCP, or over TLS with the peer's certificate and name checked for wss://.
// Messages longer than `maxMessageBytes` close the socket.
std::unique_ptr<WebSocketTransport> MakeWebSocketTransport(bool secure, std::size_t maxMessageBytes);

}  // namespace engine::eventsocket
