#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/net/Protocol.hpp"
#include "engine/net/ServerRoom.hpp"
#include "engine/net/server/WarningThrottle.hpp"

namespace engine {

enum class Delivery { Reliable, Unreliable };

// Where the server's messages go: one connection per peer.
class ServerOutput {
public:
    virtual ~ServerOutput() = default;
    virtual void Send(PeerId peer, Bytes message, Delivery delivery) = 0;
    // The same message to several peers; a transport may share one copy between them.
    virtual void SendToMany(std::span<const PeerId> peers, const Bytes& message, Delivery delivery) {
        for (const PeerId peer : peers) Send(peer, message, delivery);
    }
    // Closes the connection once what was sent to it is out; the transport then reports the
    // disconnection. Never calls back into the server from inside this call.
    virtual void Disconnect(PeerId peer) = 0;
};

// What a connecting client presents; the verifier decides.
struct AuthRequest {
    uint8_t type = 0;
    std::string userId;
    std::string parameters;
    std::string appId;
    std::string appVersion;
    std::string platform;
};

struct AuthAnswer {
    bool accepted = true;
    std::string userId;  // empty: the presented one, or a generated one when none was presented
    std::map<std::string, std::string> data;
    std::string message;  // why it was refused
};

using AuthVerifier = std::function<AuthAnswer(const AuthRequest&)>;

struct RoomServerSettings {
    std::string region = "eu";
    AuthVerifier verifier;  // none: everyone is accepted
    // Milliseconds since the server started; the default reads the steady clock.
    std::function<uint32_t()> clock;
    std::function<void(LogLevel, const std::string&)> log;  // none: the engine log of the caller
    // A connection that has not said hello within this time is closed.
    uint32_t handshakeTimeoutMs = 5000;
    // Connections served at once, and from one address; more are closed with a reason, except that
    // when the server is full a newcomer takes the place of the oldest connection that has said no
    // hello for at least `evictSilentAfterMs`.
    size_t maxPeers = 1022;
    size_t maxPerAddress = 8;
    uint32_t evictSilentAfterMs = 1000;
    // What one client may send each second on average and at once (a bucket refilled at the rate);
    // the excess is dropped, and a client that had messages dropped in this many seconds running
    // (a sliding window: each drop stands for the second up to it, and a second without drops
    // ends the run) is disconnected.
    double maxMessagesPerSecond = 300;
    double messageBurst = 1500;
    double maxBytesPerSecond = 512 * 1024;
    double byteBurst = 2 * 1024 * 1024;
    uint32_t floodSecondsToDisconnect = 5;
    // Ordinary messages waiting for a client that cannot keep up; past it the client is disconnected.
    size_t maxQueuedBytesPerPeer = 4 * 1024 * 1024;
};

// The room service's authority: lobbies, rooms, actor numbers, master client, properties,
// expected users, message routing and the register of objects made over the network. It decides
// who sent what; transports only carry its bytes.
class RoomServer {
public:
    RoomServer(RoomServerSettings settings, ServerOutput& output);

    // `address` names where the connection comes from; empty for none.
    void OnConnected(PeerId peer, const std::string& address = {});
    void OnReceive(PeerId peer, std::span<const uint8_t> message);
    void OnDisconnected(PeerId peer);
    // Closes the connections whose hello is overdue; the transport calls it regularly.
    void Tick();
    // The transport could not queue a reliable message for the peer.
    void OnSendQueueFull(PeerId peer);

    uint32_t ServerTime() const;
    const std::string& region() const { return settings_.region; }
    size_t peerCount() const { return peers_.size(); }
    const RoomServerSettings& settings() const { return settings_; }
    size_t roomCount() const { return rooms_.size(); }

private:
    struct Peer {
        bool welcomed = false;
        bool closing = false;
        std::string address;
        uint32_t connectedAt = 0;
        // What the peer may still send now, and when its current run of dropped messages began
        // and last had one.
        double messageTokens = 0;
        double byteTokens = 0;
        uint32_t lastRefill = 0;
        bool flooding = false;
        uint32_t floodStart = 0;
        uint32_t lastDrop = 0;
        std::string userId;
        std::string nickName;
        bool inLobby = false;
        std::string lobby;
        std::string room;  // empty when in none
        int32_t actor = 0;
    };

    void Dispatch(PeerId peer, Peer& state, protocol::Op op, std::span<const uint8_t> message);
    void HandleHello(PeerId peer, Peer& state, const protocol::Hello& hello);
    void HandleEnter(PeerId peer, Peer& state, protocol::EnterRoom request);
    void HandleSetProperties(PeerId peer, Peer& state, ServerRoom& room, const protocol::SetProperties& set);
    void HandleRoomOptions(PeerId peer, Peer& state, ServerRoom& room, const protocol::SetRoomOptions& set);
    void HandleRpc(PeerId peer, Peer& state, ServerRoom& room, protocol::Rpc rpc);
    void HandleStream(PeerId peer, Peer& state, ServerRoom& room, protocol::Stream stream);
    void HandleInstantiate(PeerId peer, Peer& state, ServerRoom& room, protocol::InstantiationRecord record);
    void HandleDestroy(PeerId peer, Peer& state, ServerRoom& room, int32_t instantiationId);
    void HandleFindFriends(PeerId peer, const Peer& state, const protocol::FindFriends& find);

    ServerRoom* FindRandomRoom(const protocol::EnterRoom& request, const std::string& userId);
    void EnterExisting(PeerId peer, Peer& state, ServerRoom& room, protocol::EnterRoom& request,
                       bool created);
    // The room as the joiner first sees it, in messages within the size limit.
    void SendJoined(PeerId peer, const ServerRoom& room, protocol::JoinedRoom joined);
    void RemoveFromRoom(Peer& state);
    void Refuse(PeerId peer, protocol::Op op, const std::string& reason);
    // Takes the peer out of its room, sends `farewell` and closes the connection.
    void Close(PeerId peer, Peer& state, const Bytes& farewell);
    // Why a new connection cannot be served; empty when it can, possibly after closing the oldest
    // connection without hello to make room.
    std::string AdmissionProblem(const std::string& address);
    // Closes the oldest connection that has been silent long enough; false when there is none.
    bool EvictSilent();

    template <class M>
    void Send(PeerId peer, const M& message, Delivery delivery = Delivery::Reliable) {
        SendBytes(peer, protocol::Encode(message), delivery);
    }
    // A message over the size limit is never sent: the peer is told and disconnected instead.
    void SendBytes(PeerId peer, Bytes message, Delivery delivery);
    // Whether a message relayed for `sender` fits the size limit; the sender is refused if not.
    bool FitsRelay(PeerId sender, protocol::Op op, const Bytes& relayed);
    // To every member of the room but `except` (0 for none).
    void Broadcast(const ServerRoom& room, const Bytes& message, int32_t exceptActor = 0,
                   Delivery delivery = Delivery::Reliable);
    template <class M>
    void Broadcast(const ServerRoom& room, const M& message, int32_t exceptActor = 0) {
        Broadcast(room, protocol::Encode(message), exceptActor);
    }
    // Tells the room's lobby that the room changed (or went away).
    void Relist(const ServerRoom& room, bool removed);
    void Log(LogLevel level, const std::string& message) const;
    // A warning about one peer, held back when that peer caused too many of its kind lately.
    void WarnAbout(PeerId peer, const std::string& message);
    void Warn(const std::string& source, const std::string& message);
    // A line of any level from one source (a peer, an address, every idle connection), held back
    // the same way.
    void Note(LogLevel level, const std::string& source, const std::string& message);
    static std::string PeerSource(PeerId peer);
    // Whether the peer's message fits its rate; false when it is to be dropped.
    bool WithinRate(PeerId peer, Peer& state, size_t bytes);
    std::string GenerateUserId();

    RoomServerSettings settings_;
    ServerOutput& output_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::map<PeerId, Peer> peers_;
    std::map<std::string, ServerRoom> rooms_;
    uint64_t nextRoomOrder_ = 0;
    uint64_t nextGeneratedUser_ = 0;
    WarningThrottle warnings_{10000, 3};
};

}  // namespace engine
