/*
 * Keeps one namespace of an event-socket server joined over a websocket, driven by the frame loop.
 * Update polls the transport and passes each frame down through HandleFrame and HandlePacket to
 * the event and acknowledgement handlers, then advances the timer of the current state. An attempt
 * goes from Opening through Handshaking to Connected; a failure goes through Lost, which picks
 * Waiting or Closed. Callbacks can close or destroy the client, so code that runs one either
 * touches no member afterwards or checks first that the client still exists.
 */
#include "engine/net/eventsocket/EventSocketClient.hpp"

#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/net/eventsocket/EventSocketPacket.hpp"
#include "engine/net/eventsocket/WebSocketTransport.hpp"

namespace engine::eventsocket {

Client::Client(std::string url, ClientOptions options, TransportFactory factory)
    : url_(std::move(url)), options_(options), factory_(std::move(factory)) {
    // StartAttempt calls the factory without a check, and calling an empty std::function throws.
    if (!factory_) factory_ = MakeWebSocketTransport;
}

// Update holds its own reference to this flag, so it can still read it after a callback has
// destroyed the client.
Client::~Client() {
    *alive_ = false;
}

// Does nothing unless Closed, so a call while waiting for a retry does not shorten the wait. The
// parsed address is kept for later attempts, and the methods that dereference address_ rely on
// this parse having succeeded.
void Client::Open() {
    if (state_ != State::Closed) return;
    std::string problem;
    address_ = ParseSocketAddress(url_, &problem);
    if (!address_) {
        Error("the event-socket address cannot be used: " + problem);
        return;
    }
    attempts_ = 0;
    StartAttempt();
}

// The goodbye has to be sent before DropTransport, which discards the transport. Setting the state
// here instead of going through Lost is what keeps the disconnect handler silent and schedules no
// retry.
void Client::Close() {
    if (state_ == State::Connected)
        Send(EncodeMessage({SocketPacketType::Disconnect, address_->nsp, {}, {}}));
    DropTransport();
    state_ = State::Closed;
    attempts_ = 0;
}

std::optional<float> Client::nextAttemptIn() const {
    if (state_ != State::Waiting) return std::nullopt;
    return timer_;
}

void Client::On(std::string event, EventHandler handler) {
    handlers_.insert_or_assign(std::move(event), std::move(handler));
}

// With the first id, 0, in namespace "/", event "move" with argument 5 goes out as 420["move",5].
// True means the text was handed to the transport, not that it arrived.
bool Client::Emit(std::string_view event, const std::optional<Json>& argument, AckHandler answer) {
    if (state_ != State::Connected) return false;
    SocketPacket packet{SocketPacketType::Event, address_->nsp, {}, Json::array({std::string(event)})};
    if (argument) packet.data->push_back(*argument);
    if (answer) {
        // Ids keep counting across reconnections, so a late answer cannot match a newer request.
        packet.id = nextAckId_++;
        pendingAcks_.emplace(*packet.id, std::move(answer));
    }
    Send(EncodeMessage(packet));
    return true;
}

void Client::Update(float deltaSeconds) {
    const std::shared_ptr<bool> alive = alive_;
    if (transport_) {
        // DropTransport changes the generation, so a difference after an event means the rest of
        // this batch belongs to a dropped transport.
        const uint64_t generation = generation_;
        for (const TransportEvent& event : transport_->Poll()) {
            if (event.kind == TransportEvent::Kind::Message)
                HandleFrame(event.text);
            else if (event.kind == TransportEvent::Kind::Closed)
                Lost(event.text, true);
            // The flag is tested first because generation_ is gone once the client is destroyed.
            // Returning also keeps a retry wait that has just been set from being shortened by
            // this frame.
            if (!*alive || generation != generation_) return;
        }
    }
    switch (state_) {
        case State::Opening:
        case State::Handshaking:
            // The timer is not reset between the two states, so connectTimeout covers the
            // websocket's opening and the namespace's answer together.
            timer_ += deltaSeconds;
            if (timer_ > options_.connectTimeout) Lost("connection timed out", true);
            break;
        case State::Connected:
            sincePing_ += deltaSeconds;
            // The server must ping within its interval plus time-out; with the defaults, silence
            // beyond 25 + 20 = 45 seconds counts as a loss.
            if (sincePing_ > pingWindow_) Lost("ping timed out", true);
            break;
        case State::Waiting:
            timer_ -= deltaSeconds;
            if (timer_ <= 0.0f) StartAttempt();
            break;
        case State::Closed:
            break;
    }
}

// Each attempt gets a new transport, and dropping the old one first moves the generation on. The
// address was parsed by Open and is not parsed again.
void Client::StartAttempt() {
    DropTransport();
    transport_ = factory_(address_->secure, options_.maxMessageBytes);
    state_ = State::Opening;
    timer_ = 0.0f;
    transport_->Open(address_->websocket);
}

// The first character selects the engine packet type; a character outside the enum matches no case
// and reaches the warning at the end.
void Client::HandleFrame(const std::string& text) {
    if (text.empty()) return;
    switch (static_cast<EnginePacketType>(text[0])) {
        case EnginePacketType::Open: {
            const std::optional<EngineOpen> open = DecodeOpen(std::string_view(text).substr(1));
            // The state stays Opening after a bad packet, so the connect timeout still ends the
            // attempt.
            if (!open) {
                LogWarning("Event socket: a malformed open packet was dropped");
                return;
            }
            pingWindow_ = open->pingInterval + open->pingTimeout;
            sincePing_ = 0.0f;
            state_ = State::Handshaking;
            Send(EncodeMessage({SocketPacketType::Connect, address_->nsp, {}, {}}));
            return;
        }
        case EnginePacketType::Close:
            Lost("the server closed the session", true);
            return;
        case EnginePacketType::Ping:
            sincePing_ = 0.0f;
            Send(std::string(1, static_cast<char>(EnginePacketType::Pong)));
            return;
        // Nothing to do, since this client sends no pings of its own.
        case EnginePacketType::Pong:
            return;
        case EnginePacketType::Message:
            HandlePacket(text.substr(1));
            return;
    }
    LogWarning("Event socket: a frame of unknown type was dropped");
}

void Client::HandlePacket(const std::string& text) {
    std::string problem;
    std::optional<SocketPacket> packet = DecodeSocketPacket(text, &problem);
    if (!packet) {
        LogWarning("Event socket: a malformed packet was dropped: " + problem);
        return;
    }
    // Packets of other namespaces are ignored; one that names none decodes as "/".
    if (packet->nsp != address_->nsp) return;
    switch (packet->type) {
        case SocketPacketType::Connect: {
            const Json* sid = packet->data && packet->data->is_object() && packet->data->contains("sid")
                                  ? &(*packet->data)["sid"]
                                  : nullptr;
            // A missing or non-string sid leaves the id empty, but the client still counts as
            // connected.
            id_ = sid && sid->is_string() ? sid->get<std::string>() : std::string();
            state_ = State::Connected;
            // Reset only once the namespace is joined, so a server that opens sockets but never
            // admits the client still uses up the attempts.
            attempts_ = 0;
            if (onConnect_) onConnect_(id_);
            return;
        }
        case SocketPacketType::Disconnect:
            // No retry after a deliberate disconnect: the client stays Closed until Open is called
            // again.
            Lost("the server disconnected the socket", false);
            return;
        case SocketPacketType::Event:
            if (packet->data) HandleEvent(*packet->data);
            return;
        case SocketPacketType::Ack:
            if (packet->id) HandleAck(*packet->id, packet->data);
            return;
        case SocketPacketType::ConnectError: {
            const Json* message =
                packet->data && packet->data->is_object() && packet->data->contains("message")
                    ? &(*packet->data)["message"]
                    : nullptr;
            const std::string text =
                message && message->is_string() ? message->get<std::string>() : "connection refused";
            Lost("the server refused the namespace", false);
            Error(text);  // last: the handler may destroy the client
            return;
        }
        case SocketPacketType::BinaryEvent:
        case SocketPacketType::BinaryAck:
            LogWarning("Event socket: a binary packet was dropped");
            return;
    }
}

// The payload is an array with the name first: ["move",5,6] runs the "move" handler with 5, and
// the 6 is not passed on.
void Client::HandleEvent(const Json& data) {
    if (!data.is_array() || data.empty() || !data[0].is_string()) {
        LogWarning("Event socket: an event without a name was dropped");
        return;
    }
    const auto handler = handlers_.find(data[0].get<std::string>());
    if (handler == handlers_.end()) return;
    const EventHandler run = handler->second;  // the handler may replace itself
    run(data.size() > 1 ? data[1] : Json());
}

// The entry is removed before the call because the answer may emit again or close the client,
// which changes the map. An unknown or repeated id finds no entry and is ignored.
void Client::HandleAck(int64_t id, const std::optional<Json>& data) {
    const auto pending = pendingAcks_.find(id);
    if (pending == pendingAcks_.end()) return;
    const AckHandler answer = std::move(pending->second);
    pendingAcks_.erase(pending);
    answer(data && data->is_array() && !data->empty() ? (*data)[0] : Json());
}

// With 10 attempts allowed, ten losses in a row each schedule a retry and the eleventh ends in
// Closed. The new state is set before the handler runs, so the handler can call Open or Close, and
// nothing follows it because it may destroy the client.
void Client::Lost(const std::string& reason, bool retry) {
    const bool wasConnected = state_ == State::Connected;
    DropTransport();
    const ReconnectSchedule& schedule = options_.reconnect;
    if (retry && schedule.enabled && attempts_ < schedule.attempts) {
        ++attempts_;
        timer_ = schedule.DelayBefore(attempts_);
        state_ = State::Waiting;
    } else {
        if (retry && schedule.enabled) LogWarning("Event socket: gave up reconnecting to " + url_);
        state_ = State::Closed;
    }
    if (wasConnected && onDisconnect_) onDisconnect_(reason);
}

// Ends everything tied to one connection. Pending answers are discarded without being called,
// since their acknowledgements belonged to that connection.
void Client::DropTransport() {
    if (transport_) transport_->Close();
    transport_.reset();
    ++generation_;
    pendingAcks_.clear();
    id_.clear();
}

void Client::Send(const std::string& text) {
    if (transport_) transport_->Send(text);
}

void Client::Error(const std::string& message) {
    if (onError_) onError_(message);
}

}  // namespace engine::eventsocket
