/*
 * Runs room servers in-process and joins clients to them by direct calls and in-memory queues. A
 * client's Send calls the server at once; what the server sends goes through Host into the
 * receiver's Inbox and waits there for Receive. A connection shares ownership of its host and
 * inbox, while the host holds inboxes weakly. Closes made by the server are queued until Settle
 * reports them, which Send, Close and OpenFrom do first.
 */
#include "engine/net/LoopbackNetwork.hpp"

#include <deque>

namespace engine {

namespace {

struct Inbox {
    std::deque<Bytes> messages;
    bool open = true;
};

}  // namespace

struct LoopbackNetwork::Host final : ServerOutput {
    explicit Host(RoomServerSettings settings) : server(std::move(settings), *this) {}

    void Send(PeerId peer, Bytes message, Delivery) override {
        if (const auto it = inboxes.find(peer); it != inboxes.end())
            if (auto inbox = it->second.lock()) inbox->messages.push_back(std::move(message));
    }

    // The client sees the connection closed after the messages already in its inbox; the server
    // hears of it at the next call into the host.
    void Disconnect(PeerId peer) override {
        const auto it = inboxes.find(peer);
        if (it == inboxes.end()) return;
        if (auto inbox = it->second.lock()) inbox->open = false;
        inboxes.erase(it);
        // Queued rather than reported here, so the server is not re-entered from within its own
        // call.
        closed.push_back(peer);
    }

    // Reports the connections the server closed.
    void Settle() {
        while (!closed.empty()) {
            const PeerId peer = closed.front();
            // Removed before the call, because a Disconnect during OnDisconnected appends to this
            // list.
            closed.erase(closed.begin());
            server.OnDisconnected(peer);
        }
    }

    RoomServer server;
    std::map<PeerId, std::weak_ptr<Inbox>> inboxes;
    std::vector<PeerId> closed;
    PeerId nextPeer = 1;
};

namespace {

class LoopbackConnection final : public Connection {
public:
    LoopbackConnection(std::shared_ptr<LoopbackNetwork::Host> host, PeerId peer, std::shared_ptr<Inbox> inbox)
        : host_(std::move(host)), peer_(peer), inbox_(std::move(inbox)) {}
    ~LoopbackConnection() override { Close(); }

    ConnectionStatus status() const override {
        return inbox_->open ? ConnectionStatus::Open : ConnectionStatus::Closed;
    }
    void Send(Bytes message, Delivery) override {
        host_->Settle();
        // Tested after Settle, since reporting other peers could close this one too.
        if (inbox_->open) host_->server.OnReceive(peer_, message);
    }
    std::vector<Bytes> Receive() override {
        // Ticking first lets messages the tick sends to this client join the batch. The open flag
        // is not tested, so messages queued before a close still arrive.
        host_->server.Tick();
        std::vector<Bytes> arrived(std::make_move_iterator(inbox_->messages.begin()),
                                   std::make_move_iterator(inbox_->messages.end()));
        inbox_->messages.clear();
        return arrived;
    }
    void Close() override {
        host_->Settle();
        // If the server closed this connection, Settle has already reported it, and returning here
        // avoids a second report.
        if (!inbox_->open) return;
        inbox_->open = false;
        // Erased before the server is told, so anything it sends to this peer while handling the
        // departure is dropped.
        host_->inboxes.erase(peer_);
        host_->server.OnDisconnected(peer_);
    }

private:
    std::shared_ptr<LoopbackNetwork::Host> host_;
    PeerId peer_;
    std::shared_ptr<Inbox> inbox_;
};

}  // namespace

LoopbackNetwork::LoopbackNetwork() = default;
LoopbackNetwork::~LoopbackNetwork() = default;

RoomServer& LoopbackNetwork::AddServer(const std::string& endpoint, RoomServerSettings settings) {
    auto& host = hosts_[endpoint];
    // A second call for the same endpoint replaces its server; connections already open keep the
    // old host alive.
    host = std::make_shared<Host>(std::move(settings));
    return host->server;
}

RoomServer* LoopbackNetwork::FindServer(const std::string& endpoint) {
    const auto it = hosts_.find(endpoint);
    return it == hosts_.end() ? nullptr : &it->second->server;
}

std::unique_ptr<Connection> LoopbackNetwork::Open(const std::string& endpoint) {
    return OpenFrom(endpoint, {});
}

std::unique_ptr<Connection> LoopbackNetwork::OpenFrom(const std::string& endpoint,
                                                      const std::string& address) {
    const auto it = hosts_.find(endpoint);
    if (it == hosts_.end()) return nullptr;
    const auto& host = it->second;
    host->Settle();
    const PeerId peer = host->nextPeer++;
    auto inbox = std::make_shared<Inbox>();
    // Registered before OnConnected, so a message the server sends during that call reaches the
    // inbox.
    host->inboxes[peer] = inbox;
    host->server.OnConnected(peer, address.empty() ? "loopback-" + std::to_string(peer) : address);
    return std::make_unique<LoopbackConnection>(host, peer, std::move(inbox));
}

}  // namespace engine
