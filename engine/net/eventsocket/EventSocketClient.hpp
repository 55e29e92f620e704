#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/eventsocket/ReconnectSchedule.hpp"
#include "engine/net/eventsocket/SocketAddress.hpp"
#include "engine/serial/Json.hpp"

namespace engine::eventsocket {

class WebSocketTransport;

struct ClientOptions {
    ReconnectSchedule reconnect;
    float connectTimeout = 20.0f;  // seconds from opening to the namespace's answer
    std::size_t maxMessageBytes = 1 << 20;
};

// Makes the websocket of one connection attempt; the real one by default, scripted in tests.
using TransportFactory =
    std::function<std::unique_ptr<WebSocketTransport>(bool secure, std::size_t maxBytes)>;

// A client of an event-socket server: one namespace over a websocket, named events with one JSON
// argument, acknowledgements by id, and reconnection after a lost connection. Nothing happens
// between calls to Update, which runs every callback on the caller's (main) thread; a callback may
// close or destroy the client.
class Client {
public:
    using EventHandler = std::function<void(const Json& argument)>;
    using AckHandler = std::function<void(const Json& answer)>;

    Client(std::string url, ClientOptions options = {}, TransportFactory factory = {});
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Starts connecting. An address that cannot be used reports an error and stays closed.
    void Open();
    // Leaves the server; no reconnection follows and no disconnect is reported.
    void Close();

    // Joined to the namespace: events can be sent.
    bool connected() const { return state_ == State::Connected; }
    // The id the server gave this connection's socket; empty while not connected.
    const std::string& id() const { return id_; }
    // Attempts made since the connection was lost (0 while connected).
    int reconnectAttempts() const { return attempts_; }
    // Seconds until the next attempt while one is waiting.
    std::optional<float> nextAttemptIn() const;

    void OnConnect(std::function<void(const std::string& id)> handler) { onConnect_ = std::move(handler); }
    void OnDisconnect(std::function<void(const std::string& reason)> handler) {
        onDisconnect_ = std::move(handler);
    }
    void OnError(std::function<void(const std::string& message)> handler) { onError_ = std::move(handler); }
    // The handler of a server event (replacing an earlier one); it gets the first argument or null.
    void On(std::string event, EventHandler handler);

    // Sends the event with no argument or one; `answer` gets the server's acknowledgement (its first
    // argument, or null). False, sending nothing, while not connected; an answer pending when the
    // connection goes never comes.
    bool Emit(std::string_view event, const std::optional<Json>& argument, AckHandler answer = {});

    // Handles what arrived and counts the timers down by the frame's time.
    void Update(float deltaSeconds);

private:
    enum class State { Closed, Opening, Handshaking, Connected, Waiting };

    void StartAttempt();
    void HandleFrame(const std::string& text);
    void HandlePacket(const std::string& text);
    void HandleEvent(const Json& data);
    void HandleAck(int64_t id, const std::optional<Json>& data);
    // The transport went away: report a disconnect when connected, then try again or stop.
    void Lost(const std::string& reason, bool retry);
    void DropTransport();
    void Send(const std::string& text);
    void Error(const std::string& message);

    std::string url_;
    ClientOptions options_;
    TransportFactory factory_;
    std::optional<SocketAddress> address_;
    std::unique_ptr<WebSocketTransport> transport_;
    State state_ = State::Closed;
    std::string id_;
    int attempts_ = 0;
    float timer_ = 0.0f;        // waiting: till the next attempt; opening: since it began
    float sincePing_ = 0.0f;    // since the server's last ping
    float pingWindow_ = 45.0f;  // interval plus time-out of the session
    int64_t nextAckId_ = 0;
    uint64_t generation_ = 0;  // counts transports, so frames of a dropped one are ignored
    std::map<int64_t, AckHandler> pendingAcks_;
    std::map<std::string, EventHandler, std::less<>> handlers_;
    std::function<void(const std::string&)> onConnect_;
    std::function<void(const std::string&)> onDisconnect_;
    std::function<void(const std::string&)> onError_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::eventsocket
