/*
 * Measures what it costs to relay events among five clients, over the UDP room server, an
 * in-process network and a bare ENet relay. BenchRoom gives each client its own App, brings them
 * all into one room and steps them in turn on the benchmark's thread, while the UDP server and the
 * bare relay run on threads of their own. Arrivals are counted per client and compared with a
 * running total, so a lost event shows as a wait that reaches its limit. The server side is made
 * before its clients in each benchmark and so outlives them.
 */
#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/Protocol.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/net/UdpTransport.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 5;
// Applies to each wait separately, not to a whole benchmark.
constexpr auto kWaitLimit = std::chrono::seconds(5);

// Counts events whatever their content. The count is not reset between rounds, so callers compare
// it with a total that grows with each round.
class EventCounter final : public engine::RoomCallbacks {
public:
    int64_t received = 0;
    void OnEvent(const engine::EventData&) override { ++received; }
};

struct Client {
    std::unique_ptr<engine::App> app;
    EventCounter events;
};

// Quiet, and without the flood guard: the benchmarks measure the relay.
engine::RoomServerSettings BenchSettings() {
    engine::RoomServerSettings settings;
    settings.log = [](engine::LogLevel, const std::string&) {};
    settings.maxMessagesPerSecond = settings.messageBurst = 1e9;
    settings.maxBytesPerSecond = settings.byteBurst = 1e12;
    return settings;
}

// The UDP room server on a thread of its own, on a port of 127.0.0.1 the system chooses.
class UdpServerThread {
public:
    UdpServerThread() : server_(BenchSettings(), 0) {
        // The thread starts in the constructor's body, when server_ and stop_ both exist; started
        // from an earlier member's initialiser it could read stop_ too soon.
        thread_ = std::thread([this] {
            while (!stop_) server_.Service(1);
        });
    }
    ~UdpServerThread() {
        // The join comes before the members are destroyed, because the thread uses server_ until
        // its current Service call returns.
        stop_ = true;
        thread_.join();
    }
    std::string endpoint() const { return "127.0.0.1:" + std::to_string(server_.port()); }

private:
    engine::UdpRoomServer server_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Five apps in one room of one back end, stepped in turn.
class BenchRoom {
public:
    // Returns early with ready_ still false when a client fails to connect or to join in time, so
    // callers check ready() before they use the room.
    BenchRoom(std::shared_ptr<engine::Connector> connector, const std::string& endpoint) {
        for (int i = 0; i < kClients; ++i) {
            engine::AppOptions options;
            options.logToStderr = false;
            // Each client has its own allocation because the service is given a reference to
            // `events`, whose address must not change when the vector grows.
            auto client = std::make_unique<Client>();
            client->app = std::make_unique<engine::App>(options);
            // RoomService::Get() is told of no app: the current one decides which client the lines
            // below set up.
            client->app->MakeCurrent();
            engine::RoomService& service = engine::RoomService::Get();
            service.SetConnector(connector);
            service.settings().regions = {{"bench", endpoint}};
            service.settings().fixedRegion = "bench";
            service.authValues().userId = "client" + std::to_string(i);
            service.AddCallbackTarget(client->events);
            clients_.push_back(std::move(client));
        }
        for (int i = 0; i < kClients; ++i) {
            // Each client goes all the way into the room before the next one connects. The waits
            // step all five apps, so the clients already inside keep running meanwhile. The order
            // of the conditions matters: joining is tried only once the service is ready.
            if (Service(i).Connect() != engine::ConnectAnswer::Started ||
                !StepUntil([&] { return Service(i).IsConnectedAndReady(); }) ||
                !Service(i).JoinOrCreateRoom("bench", {}) || !StepUntil([&] { return Service(i).InRoom(); }))
                return;
        }
        // Client 0 was the first to join, so its count reaches five only when news of the last
        // join has come to it.
        ready_ = StepUntil([&] { return Service(0).currentRoom()->playerCount() == kClients; });
    }
    ~BenchRoom() {
        for (int i = 0; i < kClients; ++i) {
            // In Client, `events` is declared after `app` and is therefore destroyed first, so the
            // target is taken off the service while both still exist.
            Service(i).RemoveCallbackTarget(clients_[i]->events);
            Service(i).Disconnect();
        }
    }

    bool ready() const { return ready_; }
    // Makes this client's app the current one and leaves it so. A later RoomService::Get() then
    // refers to the client last asked for here.
    engine::RoomService& Service(int client) {
        clients_[client]->app->MakeCurrent();
        return engine::RoomService::Get();
    }
    int64_t Received(int client) const { return clients_[client]->events.received; }

    void StepClients(int from = 0) {
        for (int i = from; i < kClients; ++i) clients_[i]->app->Step();
    }
    // Steps every app until `done`; false when it took longer than the wait limit.
    bool StepUntil(const std::function<bool()>& done) {
        // `done` is tested before the clock, so a condition already met costs no step, and one met
        // by a step that overran the deadline still counts.
        const auto deadline = Clock::now() + kWaitLimit;
        while (!done()) {
            if (Clock::now() > deadline) return false;
            StepClients();
        }
        return true;
    }

private:
    std::vector<std::unique_ptr<Client>> clients_;
    bool ready_ = false;
};

const engine::ObjectArray& Payload() {
    static const engine::ObjectArray payload{engine::NetValue(int32_t{7}), engine::NetValue("position"),
                                             engine::NetValue(engine::Bytes(64, 1))};
    return payload;
}

// Every client raises a burst of events; each reaches all five, the sender included. Items are
// deliveries.
void RunThroughput(benchmark::State& state, BenchRoom& room) {
    if (!room.ready()) return state.SkipWithError("the clients did not meet in one room");
    constexpr int kBurst = 20;
    int64_t expected = 0;
    for (auto _ : state) {
        for (int client = 0; client < kClients; ++client)
            for (int i = 0; i < kBurst; ++i) room.Service(client).RaiseEvent(1, Payload());
        // This is the total per client: 5 clients × 20 events make 100 a round, so after three
        // rounds each client must have counted 300.
        expected += kClients * kBurst;
        const bool arrived = room.StepUntil([&] {
            for (int client = 0; client < kClients; ++client)
                if (room.Received(client) < expected) return false;
            return true;
        });
        // The totals are cumulative, so after one lost event all later rounds would wait out the
        // limit too; the run ends here instead.
        if (!arrived) return state.SkipWithError("events were lost");
    }
    // Each event is delivered five times, which makes 5 × 5 × 20 = 500 items a round.
    state.SetItemsProcessed(state.iterations() * kClients * kClients * kBurst);
}

// One event from the first client, timed from the raise until the four others have it.
void RunLatency(benchmark::State& state, BenchRoom& room) {
    if (!room.ready()) return state.SkipWithError("the clients did not meet in one room");
    int64_t expected = 0;
    for (auto _ : state) {
        ++expected;
        const auto start = Clock::now();
        room.Service(0).RaiseEvent(1, Payload());
        // The sender's app gets one step after the raise. The loop below steps the four receivers
        // only, so further frames of the sender do not add to the time.
        room.StepClients();
        const auto deadline = start + kWaitLimit;
        bool arrived = false;
        while (!arrived && Clock::now() < deadline) {
            arrived = true;
            for (int client = 1; client < kClients; ++client)
                arrived = arrived && room.Received(client) >= expected;
            if (!arrived) room.StepClients(1);
        }
        // With manual time the library knows a round's length from this call alone, so it is made
        // before the check for failure.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!arrived) return state.SkipWithError("an event was lost");
    }
}

void BM_UdpRoomEventThroughput(benchmark::State& state) {
    UdpServerThread server;
    // Declared after the server and so destroyed before it: the clients disconnect while the
    // server thread is still running.
    BenchRoom room(std::make_shared<engine::UdpConnector>(), server.endpoint());
    RunThroughput(state, room);
}
// Wall time is used because part of the work is done on the server's thread, which the CPU time of
// the benchmark's own thread leaves out.
BENCHMARK(BM_UdpRoomEventThroughput)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_UdpRoomEventLatency(benchmark::State& state) {
    UdpServerThread server;
    BenchRoom room(std::make_shared<engine::UdpConnector>(), server.endpoint());
    RunLatency(state, room);
}
BENCHMARK(BM_UdpRoomEventLatency)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same with the in-process service: what the frame loops cost without the network.
void BM_LoopbackRoomEventLatency(benchmark::State& state) {
    auto network = std::make_shared<engine::LoopbackNetwork>();
    // The name has to match the endpoint passed to BenchRoom below, which each client gets as its
    // only region.
    network->AddServer("bench-server", BenchSettings());
    BenchRoom room(network, "bench-server");
    RunLatency(state, room);
}
BENCHMARK(BM_LoopbackRoomEventLatency)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The yardstick for the room server: a bare ENet relay on a thread that sends every packet it
// receives, as the same packet, to every connected peer, the sender included.
class BareRelay {
public:
    BareRelay() {
        enet_initialize();
        // A zeroed address has port 0, so the system picks a free port, and the socket is asked
        // for it once it is bound.
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        host_ = enet_host_create(&address, 32, 2, 0, 0);
        ENetAddress bound{};
        enet_socket_get_address(host_->socket, &bound);
        port_ = bound.port;
        // host_ and port_ are set before the thread starts. From then until the join, host_ and
        // peers_ are used by that thread alone and need no lock.
        thread_ = std::thread([this] {
            while (!stop_) Serve();
        });
    }
    ~BareRelay() {
        stop_ = true;
        thread_.join();
        enet_host_destroy(host_);
    }
    uint16_t port() const { return port_; }

private:
    // Handles events until none has come for a millisecond, then returns so that the thread can
    // look at stop_.
    void Serve() {
        ENetEvent event;
        while (enet_host_service(host_, &event, 1) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) peers_.push_back(event.peer);
            // ENet uses its peer slots again, so an entry left here could make a later client on
            // the same slot receive each packet twice.
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) std::erase(peers_, event.peer);
            if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
            // Sending adds a reference to the packet and does not copy it, so all the peers share
            // one payload, and ENet frees it when the last of them is done with it.
            for (ENetPeer* peer : peers_) enet_peer_send(peer, event.channelID, event.packet);
            // The count is still 0 when no peer took the packet; then ENet will not free it, and
            // it has to be destroyed here.
            if (event.packet->referenceCount == 0) enet_packet_destroy(event.packet);
        }
        enet_host_flush(host_);
    }
    ENetHost* host_ = nullptr;
    uint16_t port_ = 0;
    std::vector<ENetPeer*> peers_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Five raw ENet clients of the bare relay, each counting what reaches it.
class BareClients {
public:
    // Starts all five connections, then pumps them together until they are up or the limit has
    // passed, so ready() must be checked afterwards. ENet must already be initialised, which
    // BareRelay's constructor does.
    explicit BareClients(uint16_t port) {
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = port;
        for (int i = 0; i < kClients; ++i) {
            ENetHost* host = enet_host_create(nullptr, 1, 2, 0, 0);
            // This only begins the connection; `connected` turns true when Pump() sees the connect
            // event.
            clients_.push_back({host, enet_host_connect(host, &address, 2, 0), 0, false});
        }
        const auto deadline = Clock::now() + kWaitLimit;
        while (Clock::now() < deadline && !ready()) Pump();
    }
    ~BareClients() {
        for (auto& client : clients_) {
            // Notifies the relay at once and raises no event on this side, so the host can be
            // destroyed straight away.
            enet_peer_disconnect_now(client.peer, 0);
            enet_host_destroy(client.host);
        }
    }
    bool ready() const {
        return std::all_of(clients_.begin(), clients_.end(),
                           [](const Raw& client) { return client.connected; });
    }
    // Queues the packet, which leaves with the next Pump(). ENet copies the bytes, so one encoded
    // payload serves for all sends.
    void Send(int client, const engine::Bytes& payload) {
        enet_peer_send(clients_[client].peer, 0,
                       enet_packet_create(payload.data(), payload.size(), ENET_PACKET_FLAG_RELIABLE));
    }
    // Does not wait: with a timeout of 0 the service call returns as soon as no event is at hand,
    // so the callers' loops spin until the packets arrive.
    void Pump() {
        for (auto& client : clients_) {
            enet_host_flush(client.host);
            ENetEvent event;
            while (enet_host_service(client.host, &event, 0) > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) client.connected = true;
                if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                ++client.received;
                enet_packet_destroy(event.packet);
            }
        }
    }
    int64_t Received(int client) const { return clients_[client].received; }

private:
    struct Raw {
        ENetHost* host;
        ENetPeer* peer;
        int64_t received;
        bool connected;
    };
    std::vector<Raw> clients_;
};

// The bare relay's figure for the room throughput benchmark: the same bursts of the same size.
void BM_BareRelayEventThroughput(benchmark::State& state) {
    BareRelay relay;
    BareClients clients(relay.port());
    if (!clients.ready()) return state.SkipWithError("the clients did not connect");
    constexpr int kBurst = 20;
    // Encoded once before the timed loop, so the relay's figures contain no encoding.
    const engine::Bytes payload = engine::protocol::Encode(
        engine::protocol::EventCall{1, 0, 1, engine::EncodeValues(Payload(), engine::CustomTypeRegistry{})});
    int64_t expected = 0;
    for (auto _ : state) {
        for (int client = 0; client < kClients; ++client)
            for (int i = 0; i < kBurst; ++i) clients.Send(client, payload);
        expected += kClients * kBurst;
        const auto deadline = Clock::now() + kWaitLimit;
        bool arrived = false;
        while (!arrived && Clock::now() < deadline) {
            clients.Pump();
            arrived = true;
            for (int client = 0; client < kClients; ++client)
                arrived = arrived && clients.Received(client) >= expected;
        }
        if (!arrived) return state.SkipWithError("packets were lost");
    }
    state.SetItemsProcessed(state.iterations() * kClients * kClients * kBurst);
}
BENCHMARK(BM_BareRelayEventThroughput)->UseRealTime()->Unit(benchmark::kMillisecond);

// One packet from the first client, timed until the four others have it.
void BM_BareRelayEventLatency(benchmark::State& state) {
    BareRelay relay;
    BareClients clients(relay.port());
    if (!clients.ready()) return state.SkipWithError("the clients did not connect");
    const engine::Bytes payload = engine::protocol::Encode(
        engine::protocol::EventCall{1, 0, 1, engine::EncodeValues(Payload(), engine::CustomTypeRegistry{})});
    int64_t expected = 0;
    for (auto _ : state) {
        ++expected;
        const auto start = Clock::now();
        clients.Send(0, payload);
        bool arrived = false;
        while (!arrived && Clock::now() < start + kWaitLimit) {
            // Pumps all five clients, the sender included, whereas the room's latency loop goes on
            // stepping just the receivers.
            clients.Pump();
            arrived = true;
            for (int client = 1; client < kClients; ++client)
                arrived = arrived && clients.Received(client) >= expected;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (!arrived) return state.SkipWithError("a packet was lost");
    }
}
BENCHMARK(BM_BareRelayEventLatency)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
