/*
 * Runs several games in one test process against a room server and steps them until an expected
 * state is reached. NetTest owns one backend and its peers: AddPeer wires a new app to the
 * backend, Connected and InRoom carry it further, and StepUntil drives the apps meanwhile.
 * RoomService::Get() answers for the current app, so a peer's app must be made current before its
 * service is used. Callbacks collect in each peer's CallbackLog, which tests poll. Peers are
 * destroyed before the backend they talk to.
 */
#include "tests/engine/net/NetTestSupport.hpp"

#include <algorithm>
#include <chrono>

#include "tests/engine/net/NetTestTemplates.hpp"
#include "tests/support/TestApp.hpp"

namespace net_testing {
namespace {

// The server thread has no app; its warnings about malformed input are expected here.
engine::RoomServerSettings Quiet(engine::RoomServerSettings settings) {
    // A log set by the caller is kept; only an empty one is replaced with one that discards its
    // lines.
    if (!settings.log) settings.log = [](engine::LogLevel, const std::string&) {};
    return settings;
}

// The UDP server on a thread of the test process.
class UdpThreadBackend final : public Backend {
public:
    // Port 0 lets the system pick a free port, which regions() reads back, so parallel test runs
    // do not collide.
    explicit UdpThreadBackend(engine::RoomServerSettings settings) : server_(Quiet(std::move(settings)), 0) {
        // Started in the constructor body, when the server and the stop flag already exist.
        thread_ = std::thread([this] {
            while (!stop_) server_.Service(1);
        });
    }
    ~UdpThreadBackend() override {
        // The flag comes first, since join() waits for the loop to see it. Joining here, before
        // the members are destroyed, keeps the thread from using a dead server.
        stop_ = true;
        thread_.join();
    }
    std::shared_ptr<engine::Connector> connector() override {
        return std::make_shared<engine::UdpConnector>();
    }
    std::vector<engine::RegionEndpoint> regions() override {
        return {{"eu", "127.0.0.1:" + std::to_string(server_.port())}};
    }
    bool realTime() const override { return true; }

private:
    engine::UdpRoomServer server_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace

void PrintTo(BackendKind kind, std::ostream* out) {
    // Indexed by the enumerator's value, so the names must stay in the order of BackendKind and a
    // new kind needs its name here.
    constexpr const char* names[] = {"Loopback", "UdpThread", "UdpProcess"};
    *out << names[static_cast<int>(kind)];
}

// GoogleTest accepts only letters, digits and underscores in such names, so the texts from PrintTo
// must keep to them.
std::string BackendName(const ::testing::TestParamInfo<BackendKind>& info) {
    std::ostringstream out;
    PrintTo(info.param, &out);
    return out.str();
}

std::unique_ptr<Backend> MakeBackend(BackendKind kind, engine::RoomServerSettings settings) {
    switch (kind) {
        case BackendKind::Loopback:
            return std::make_unique<LoopbackBackend>(std::move(settings));
        case BackendKind::UdpThread:
            return std::make_unique<UdpThreadBackend>(std::move(settings));
        case BackendKind::UdpProcess:
            return std::make_unique<UdpProcessBackend>();
    }
    return nullptr;
}

bool CallbackLog::Has(const std::string& entry) const {
    return Count(entry) > 0;
}

size_t CallbackLog::Count(const std::string& entry) const {
    // Compares whole entries: "PlayerLeft 2" does not match "PlayerLeft 21".
    return static_cast<size_t>(std::count(entries.begin(), entries.end(), entry));
}

void CallbackLog::OnDisconnected(engine::DisconnectCause cause) {
    lastCause = cause;
    entries.push_back(std::string("Disconnected ") + engine::ToString(cause));
}

// Merges an update into the kept list. The old entry of the same name goes first, so a room is
// never listed twice, and a removed room is simply not added back. With a and b kept, an update of
// a leaves b, a.
void CallbackLog::OnRoomListUpdate(const std::vector<engine::RoomInfo>& list) {
    for (const auto& room : list) {
        std::erase_if(rooms, [&](const engine::RoomInfo& kept) { return kept.name == room.name; });
        if (!room.removedFromList) rooms.push_back(room);
    }
}

// `folder` is declared before `app_`, so its path exists when the app is built and the folder
// outlives the app.
Peer::Peer(Backend& backend, const std::string& userId)
    : app_(std::make_unique<engine::App>(testing_support::TestAppOptions(folder.path()))) {
    app_->log().SetStderr(false);
    app_->log().StartCapture();
    engine::RoomService& rooms = service();
    rooms.SetConnector(backend.connector());
    rooms.settings().regions = backend.regions();
    rooms.settings().appId = "test-app";
    rooms.authValues().userId = userId;
    rooms.AddCallbackTarget(log);
    RegisterNetTemplates(*app_);
}

// `log` is declared after `app_` and would be destroyed first, leaving the service with a dead
// callback target. So the target is removed, then the app ended, while the log still exists.
Peer::~Peer() {
    app_->MakeCurrent();
    engine::RoomService::Get().RemoveCallbackTarget(log);
    app_.reset();
}

engine::RoomService& Peer::service() {
    app_->MakeCurrent();
    return engine::RoomService::Get();
}

void NetTest::SetUp() {
    backend_ = MakeBackend(GetParam());
}

void NetTest::TearDown() {
    // Disconnects everyone while all the apps still exist; the server goes last.
    for (auto& peer : peers_) peer->service().Disconnect();
    peers_.clear();
    backend_.reset();
}

Peer& NetTest::AddPeer(const std::string& userId) {
    // Peers are held by pointer, so a returned reference stays valid when the vector grows.
    peers_.push_back(std::make_unique<Peer>(*backend_, userId));
    return *peers_.back();
}

bool NetTest::StepUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Without real time only the 2000 rounds bound the wait and `seconds` has no effect; in real
    // time the deadline applies as well. `done` is asked before stepping, so a condition that
    // already holds costs no frame, and once more at the end, because the last step may have
    // fulfilled it.
    for (int round = 0; round < 2000; ++round) {
        if (done()) return true;
        for (auto& peer : peers_) peer->app().Step();
        if (backend_->realTime()) {
            if (std::chrono::steady_clock::now() > deadline) return done();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return done();
}

void NetTest::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        for (auto& peer : peers_) peer->app().Step();
        if (backend_->realTime()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

Peer& NetTest::Connected(const std::string& userId) {
    Peer& peer = AddPeer(userId);
    // The ASSERT macros need a function returning void, so a failure here is recorded and the test
    // goes on with the peer it gets.
    EXPECT_EQ(peer.service().Connect(), engine::ConnectAnswer::Started);
    EXPECT_TRUE(StepUntil([&] { return peer.service().IsConnectedAndReady(); }))
        << userId << " did not connect";
    return peer;
}

Peer& NetTest::InRoom(const std::string& userId, const std::string& room,
                      const engine::RoomOptions& options) {
    Peer& peer = Connected(userId);
    EXPECT_TRUE(peer.service().JoinOrCreateRoom(room, options));
    EXPECT_TRUE(StepUntil([&] { return peer.service().InRoom(); })) << userId << " did not enter " << room;
    return peer;
}

}  // namespace net_testing
