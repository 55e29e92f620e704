/*
 * Carries messages over ENet at both ends: a client connection that is polled through Receive, and
 * a server host that drives a RoomServer from Service. On the server an outgoing message becomes
 * one packet shared by the queues of its targets, and Feed moves packets from a queue into ENet
 * while that peer's backlog is below the limit. Service has to be called regularly, because
 * events, the server's tick, the recount of the backlog and the final flush all happen there.
 */
#include "engine/net/UdpTransport.hpp"

#include <enet/enet.h>

#include <map>
#include <stdexcept>

#include "engine/net/Protocol.hpp"
#include "engine/net/server/SendQueue.hpp"

namespace engine {
namespace {

constexpr uint8_t kReliableChannel = 0;
constexpr uint8_t kUnreliableChannel = 1;
constexpr size_t kChannels = 2;
// Slots beyond the server's peer limit, so that a refused connection still hears why.
constexpr size_t kSparePeers = 16;

struct HostDeleter {
    void operator()(ENetHost* host) const { enet_host_destroy(host); }
};
using HostHandle = std::unique_ptr<ENetHost, HostDeleter>;

// Commands ENet may hold for a peer before further messages wait in the server's own queue.
constexpr size_t kEnetBacklog = 256;

// A packet shared by the queues of several peers; ENet's references are counted besides ours.
using SharedPacket = std::shared_ptr<ENetPacket>;

// One reference is held for all the shared pointers together, so ENet finishing with the packet
// does not free it while a queue still needs it. Sent to three peers, it can carry three ENet
// references besides ours, and whichever side drops the last one destroys it.
SharedPacket MakeSharedPacket(const Bytes& message, Delivery delivery) {
    ENetPacket* packet = enet_packet_create(message.data(), message.size(),
                                            delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    ++packet->referenceCount;
    return SharedPacket(packet, [](ENetPacket* held) {
        if (--held->referenceCount == 0) enet_packet_destroy(held);
    });
}

// A packet over the message's own buffer, which ENet hands back to its free callback.
void ReleaseMessage(ENetPacket* packet) {
    std::unique_ptr<Bytes>(static_cast<Bytes*>(packet->userData)).reset();
}

// Sends the message without copying it into a packet of its own.
void SendPacket(ENetPeer* peer, Bytes message, Delivery delivery) {
    const bool reliable = delivery == Delivery::Reliable;
    // The buffer moves to the heap because ENet only points at it and may read it long after this
    // call, for instance to resend. ReleaseMessage frees it when the packet is destroyed, which
    // also covers a failed send below.
    auto owned = std::make_unique<Bytes>(std::move(message));
    ENetPacket* packet =
        enet_packet_create(owned->data(), owned->size(),
                           (reliable ? ENET_PACKET_FLAG_RELIABLE : 0) | ENET_PACKET_FLAG_NO_ALLOCATE);
    packet->userData = owned.release();
    packet->freeCallback = ReleaseMessage;
    if (enet_peer_send(peer, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
        enet_packet_destroy(packet);
}

// Copies and frees a received packet; oversized packets are dropped.
std::optional<Bytes> TakePacket(ENetPacket* packet) {
    std::optional<Bytes> message;
    if (packet->dataLength <= protocol::kMaxMessageBytes)
        message.emplace(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return message;
}

HostHandle MakeHost(const ENetAddress* address, size_t peers) {
    if (enet_initialize() != 0) throw std::runtime_error("ENet could not start");
    HostHandle host(enet_host_create(address, peers, kChannels, 0, 0));
    if (!host) throw std::runtime_error("ENet could not open a socket");
    // ENet applies this limit to sending as well as receiving, so enet_peer_send refuses a larger
    // message.
    host->maximumPacketSize = protocol::kMaxMessageBytes;
    return host;
}

class UdpConnection final : public Connection {
public:
    UdpConnection(HostHandle host, ENetPeer* peer) : host_(std::move(host)), peer_(peer) {}
    ~UdpConnection() override { Close(); }

    ConnectionStatus status() const override { return status_; }

    // A message passed before the connection opens or after it closes is dropped, not kept for
    // later.
    void Send(Bytes message, Delivery delivery) override {
        if (status_ == ConnectionStatus::Open) SendPacket(peer_, std::move(message), delivery);
    }

    // Incoming traffic and status changes are seen only through this call, so it must be polled
    // even while connecting. Messages that came before a disconnect are still handed out.
    std::vector<Bytes> Receive() override {
        Pump();
        std::vector<Bytes> arrived = std::move(arrived_);
        arrived_.clear();
        return arrived;
    }

    void Flush() override {
        if (status_ != ConnectionStatus::Closed) enet_host_flush(host_.get());
    }

    void Close() override {
        if (status_ == ConnectionStatus::Closed) return;
        // Sends what is queued, then tells the server at once; the host goes with the connection.
        enet_host_flush(host_.get());
        // Raises no disconnect event on this side, so the status is set by hand.
        enet_peer_disconnect_now(peer_, 0);
        status_ = ConnectionStatus::Closed;
    }

private:
    void Pump() {
        if (status_ == ConnectionStatus::Closed) return;
        ENetEvent event;
        // A timeout of 0 takes what is ready and does not block the caller.
        while (enet_host_service(host_.get(), &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    status_ = ConnectionStatus::Open;
                    break;
                case ENET_EVENT_TYPE_RECEIVE:
                    if (auto message = TakePacket(event.packet)) arrived_.push_back(std::move(*message));
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    status_ = ConnectionStatus::Closed;
                    return;
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
        }
    }

    // Owns the memory that peer_ points into, so the peer is valid only as long as this host.
    HostHandle host_;
    ENetPeer* peer_;
    ConnectionStatus status_ = ConnectionStatus::Connecting;
    std::vector<Bytes> arrived_;
};

}  // namespace

std::unique_ptr<Connection> UdpConnector::Open(const std::string& endpoint) {
    // Splits at the last colon: "localhost:5055" gives host "localhost" and port 5055. A missing
    // colon, a port that is not a number or one such as 70000 gives null, whereas a socket that
    // cannot be opened throws from MakeHost.
    const size_t colon = endpoint.rfind(':');
    if (colon == std::string::npos) return nullptr;
    ENetAddress address{};
    const std::string host = endpoint.substr(0, colon);
    int port = 0;
    try {
        port = std::stoi(endpoint.substr(colon + 1));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (port <= 0 || port > 65535 || enet_address_set_host(&address, host.c_str()) != 0) return nullptr;
    address.port = static_cast<uint16_t>(port);
    HostHandle client = MakeHost(nullptr, 1);
    ENetPeer* peer = enet_host_connect(client.get(), &address, kChannels, 0);
    if (!peer) return nullptr;
    // Sends the connect request now; the connection stays in Connecting until a later Receive sees
    // ENet's connect event.
    enet_host_flush(client.get());
    return std::make_unique<UdpConnection>(std::move(client), peer);
}

struct UdpRoomServer::Impl final : ServerOutput {
    Impl(RoomServerSettings settings, HostHandle listening)
        : host(std::move(listening)), server(std::move(settings), *this) {}

    // What waits for one peer while ENet holds enough: room-state changes ahead of the rest.
    struct Queue {
        explicit Queue(size_t maxBytes) : waiting(maxBytes) {}
        ENetPeer* peer = nullptr;
        SendQueue<SharedPacket> waiting;
        size_t inEnet = 0;  // commands handed to ENet that it may not have sent yet
        // Set by Disconnect: from then on only urgent messages are queued. letGo makes sure ENet
        // is asked to disconnect once, and overflowed keeps the overflow until FeedAll reports it.
        bool closing = false;
        bool letGo = false;
        bool overflowed = false;
    };

    void Send(PeerId peer, Bytes message, Delivery delivery) override {
        const PeerId one[] = {peer};
        SendToMany(one, message, delivery);
    }

    void SendToMany(std::span<const PeerId> targets, const Bytes& message, Delivery delivery) override {
        if (targets.empty() || message.empty()) return;
        // Built once for all targets, so a broadcast copies the message a single time. If no
        // target is known, the packet is freed on return.
        const SharedPacket packet = MakeSharedPacket(message, delivery);
        const bool urgent = protocol::IsRoomStateChange(message.front());
        for (const PeerId target : targets)
            if (const auto it = peers.find(target); it != peers.end()) Enqueue(it->second, packet, urgent);
    }

    void Disconnect(PeerId peer) override {
        if (const auto it = peers.find(peer); it != peers.end()) {
            it->second.closing = true;
            Feed(it->second);
        }
    }

    void Enqueue(Queue& queue, const SharedPacket& packet, bool urgent) {
        if (queue.closing && !urgent) return;
        const bool reliable = packet->flags & ENET_PACKET_FLAG_RELIABLE;
        // A stream update past the bound is dropped; a reliable message may not be, so the peer goes.
        if (queue.waiting.Push(packet, packet->dataLength, reliable, urgent) ==
            SendQueue<SharedPacket>::Outcome::Overflowed)
            queue.overflowed = true;
        Feed(queue);
    }

    // Hands ENet what it has room for, urgent messages first; a closing peer is let go once
    // everything reached ENet.
    void Feed(Queue& queue) {
        while (!queue.waiting.empty() && queue.inEnet < kEnetBacklog) {
            // Counts one per packet, although ENet splits a large one into several commands; the
            // recount in FeedAll corrects this.
            ++queue.inEnet;
            const SharedPacket packet = *queue.waiting.Pop();
            const bool reliable = packet->flags & ENET_PACKET_FLAG_RELIABLE;
            enet_peer_send(queue.peer, reliable ? kReliableChannel : kUnreliableChannel, packet.get());
        }
        if (queue.closing && !queue.letGo && queue.waiting.empty()) {
            queue.letGo = true;
            // This variant lets ENet deliver what it already holds before it disconnects, unlike
            // enet_peer_disconnect_now.
            enet_peer_disconnect_later(queue.peer, 0);
        }
    }

    void FeedAll() {
        std::vector<PeerId> overflowed;
        for (auto& [id, queue] : peers) {
            // Counted once a service round; in between each hand-over counts.
            queue.inEnet = enet_list_size(&queue.peer->outgoingCommands);
            // With 250 commands still in ENet, up to six waiting packets follow now and the rest
            // stay queued.
            Feed(queue);
            if (queue.overflowed && !queue.closing) overflowed.push_back(id);
            queue.overflowed = false;
        }
        // Reported after the loop, so that the server's reaction does not run while the peers are
        // being walked.
        for (const PeerId id : overflowed) server.OnSendQueueFull(id);
    }

    // Members are destroyed in reverse order, so the queued packets are released first and the
    // host goes last.
    HostHandle host;
    RoomServer server;
    std::map<PeerId, Queue> peers;
    PeerId nextPeer = 1;
};

UdpRoomServer::UdpRoomServer(RoomServerSettings settings, uint16_t port, const std::string& host) {
    ENetAddress address{};
    if (enet_initialize() != 0 || enet_address_set_host(&address, host.c_str()) != 0)
        throw std::runtime_error("cannot listen on " + host);
    address.port = port;
    HostHandle listening = MakeHost(&address, settings.maxPeers + kSparePeers);
    // Port 0 lets the system choose, so the port really bound is read back from the socket.
    ENetAddress bound{};
    enet_socket_get_address(listening->socket, &bound);
    port_ = bound.port;
    impl_ = std::make_unique<Impl>(std::move(settings), std::move(listening));
}

UdpRoomServer::~UdpRoomServer() {
    // Runs while the host still exists; messages waiting in the queues are not sent.
    for (const auto& [id, queue] : impl_->peers) enet_peer_disconnect_now(queue.peer, 0);
}

RoomServer& UdpRoomServer::server() {
    return impl_->server;
}

void UdpRoomServer::Service(int timeoutMs) {
    ENetEvent event;
    int wait = std::max(timeoutMs, 0);
    while (enet_host_service(impl_->host.get(), &event, static_cast<enet_uint32>(wait)) > 0) {
        // Only the first call may wait. With a timeout of 10 it waits up to 10 ms for an event,
        // then the rest are drained without delay.
        wait = 0;
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                const PeerId id = impl_->nextPeer++;
                // Keeps the id itself in ENet's user pointer, so later events lead back to the
                // peer without a lookup table or an allocation.
                event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
                auto [queue, added] =
                    impl_->peers.try_emplace(id, impl_->server.settings().maxQueuedBytesPerPeer);
                queue->second.peer = event.peer;
                char host[64] = {};
                enet_address_get_host_ip(&event.peer->address, host, sizeof host);
                // Comes after the queue is in place, because a message sent to an id without a
                // queue is silently skipped.
                impl_->server.OnConnected(id, host);
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE: {
                const auto id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(event.peer->data));
                if (auto message = TakePacket(event.packet)) impl_->server.OnReceive(id, *message);
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                const auto id = static_cast<PeerId>(reinterpret_cast<uintptr_t>(event.peer->data));
                // Removed before the server hears of it, so anything it still sends to this id is
                // ignored and does not reach a dead peer.
                impl_->peers.erase(id);
                impl_->server.OnDisconnected(id);
                break;
            }
            case ENET_EVENT_TYPE_NONE:
                break;
        }
    }
    // The order lets messages produced by the tick be fed to ENet and flushed in the same round.
    impl_->server.Tick();
    impl_->FeedAll();
    enet_host_flush(impl_->host.get());
}

}  // namespace engine
