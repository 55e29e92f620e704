/*
 * Holds the hub connection and passes messages between the server and the game's managers. Connect
 * creates a client, registers the handlers and opens it; when the socket connects, the room is
 * joined, and the answer sets isJoinedToRoom_ and raises onConnected_. Update drives the client
 * each frame. Sending depends on isConnected, so nothing but the join request itself goes out
 * before a join is answered true.
 */
#include "game/network/z_NetworkManager.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/eventsocket/EventSocketClient.hpp"
#include "game/network/z_BuildingNetworkManager.hpp"
#include "game/network/z_NetworkPlayerPhantomManager.hpp"

namespace {

constexpr int kReconnectAttempts = 10;
// With the default delay of 3 seconds, the waits between attempts grow to at most 15.
constexpr float kLongestReconnectFactor = 5.0f;

// Kept per app rather than in the manager, so an address set before the manager exists is still
// found by its Awake.
struct HubUrlOverride {
    std::optional<std::string> url;
};

float Now() {
    return engine::App::Current().time().time();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares Client, and
// unique_ptr needs the complete type to delete it.
z_NetworkManager::z_NetworkManager() = default;

z_NetworkManager::~z_NetworkManager() = default;

void z_NetworkManager::SetUrlOverride(std::string url) {
    // Copied here and moved in the next line; swapping the two would store an emptied string.
    engine::AppStatic<HubUrlOverride>::Get().url = url;
    if (z_NetworkManager* live = Instance()) live->urlRemote = std::move(url);
}

bool z_NetworkManager::isConnected() const {
    return client_ && client_->connected() && isJoinedToRoom_;
}

std::optional<std::string> z_NetworkManager::networkId() const {
    // An open socket is enough here, joined or not, unlike isConnected.
    if (!client_ || !client_->connected()) return std::nullopt;
    return client_->id();
}

void z_NetworkManager::Awake() {
    SimpleSingleton::Awake();
    if (const auto& url = engine::AppStatic<HubUrlOverride>::Get().url) urlRemote = *url;
}

void z_NetworkManager::Start() {
    if (autoConnectOnStart) connectAt_ = Now() + delayBeforeConnect;
}

void z_NetworkManager::Update() {
    if (connectAt_ && Now() >= *connectAt_) {
        // Cleared before connecting, so the automatic connection is tried once and not on every
        // later frame.
        connectAt_.reset();
        Connect();
    }
    // Unscaled time keeps the client's timing independent of slowed or paused game time.
    if (client_) client_->Update(engine::App::Current().time().unscaledDeltaTime());
}

void z_NetworkManager::OnDestroy() {
    Disconnect();
}

void z_NetworkManager::Connect() {
    if (isConnected()) {
        engine::LogWarning("Already connected", this);
        return;
    }
    // A client may exist without being connected, still opening, retrying or refused by the room.
    // It is dropped here so that two never run side by side.
    Disconnect();
    std::string problem;
    if (!engine::eventsocket::ParseSocketAddress(url(), &problem)) {
        engine::LogError("The hub address " + url() + " is refused: " + problem, this);
        return;
    }
    engine::LogInfo("Connecting to " + url(), this);
    engine::eventsocket::ClientOptions options;
    options.reconnect.attempts = kReconnectAttempts;
    options.reconnect.delay = delayBeforeReconnect;
    options.reconnect.delayMax = kLongestReconnectFactor * delayBeforeReconnect;
    client_ = std::make_unique<engine::eventsocket::Client>(url(), options);
    // The handlers must be in place before Open, or an early connect event would find nobody to
    // join the room.
    RegisterHandlers();
    client_->Open();
}

void z_NetworkManager::Disconnect() {
    if (!client_) return;
    client_->Close();
    client_.reset();
    isJoinedToRoom_ = false;
}

void z_NetworkManager::RegisterHandlers() {
    const engine::Ref<z_NetworkManager> self(*this);
    client_->OnConnect([self](const std::string& socketId) {
        if (self) self->OnSocketConnect(socketId);
    });
    client_->OnDisconnect([self](const std::string&) {
        if (self) self->OnSocketDisconnect();
    });
    client_->OnError([](const std::string&) {});  // the client retries by itself
    // The receiving manager is looked up when the event arrives, so an event that comes while
    // there is none is simply passed over.
    Listen("onPlacedBuilding", [](const engine::Json& json) {
        if (auto record = z_NetworkRecords::Read<z_BuildingNetworkData>(json, "onPlacedBuilding"))
            if (z_BuildingNetworkManager* buildings = z_BuildingNetworkManager::Instance())
                buildings->OnSomeonePlacedBuilding(*record);
    });
    Listen("onRemovedBuilding", [](const engine::Json& json) {
        engine::LogInfo("onRemovedBuilding");
        if (auto id = z_NetworkRecords::Read<int32_t>(json, "onRemovedBuilding"))
            if (z_BuildingNetworkManager* buildings = z_BuildingNetworkManager::Instance())
                buildings->OnSomeoneRemovedBuilding(*id);
    });
    Listen("onPlayerCustomizationChanged", [](const engine::Json& json) {
        if (auto look = z_NetworkRecords::Read<z_PlayerCustomizationNetworkData>(
                json, "onPlayerCustomizationChanged"))
            if (z_NetworkPlayerPhantomManager* phantoms = z_NetworkPlayerPhantomManager::Instance())
                phantoms->OnPlayerCustomizationChanged(*look);
    });
}

void z_NetworkManager::OnSocketConnect(const std::string& socketId) {
    engine::LogInfo("On Connect " + socketId, this);
    // Joining on each socket connect also covers a reconnect: OnSocketDisconnect cleared the
    // joined flag, and the new answer raises onConnected_ again, which reloads the buildings and
    // resends the look.
    JoinRoom(roomToJoin);
}

void z_NetworkManager::OnSocketDisconnect() {
    engine::LogInfo("On Disconnect", this);
    isJoinedToRoom_ = false;
}

void z_NetworkManager::JoinRoom(const std::string& room) {
    if (!client_) return;
    const engine::Ref<z_NetworkManager> self(*this);
    // Emits directly on the client, since SendData would drop the request: isConnected stays false
    // until this very answer.
    client_->Emit("joinRoom", engine::Json(room), [self, room](const engine::Json& answer) {
        if (!self) return;
        const std::optional<bool> joined = z_NetworkRecords::Read<bool>(answer, "joinRoom");
        // An unreadable answer counts as false. The flag must be set before Raise, because the
        // subscribers send at once and need isConnected to be true.
        self->isJoinedToRoom_ = joined.value_or(false);
        engine::LogInfo("Joined to room " + room + ": " + (self->isJoinedToRoom_ ? "True" : "False"),
                        self.get());
        self->onConnected_.Raise();
    });
}

void z_NetworkManager::LeaveRoom(const std::string& room) {
    SendData("leaveRoom", engine::Json(room));
}

void z_NetworkManager::SendData(std::string_view event, const std::optional<engine::Json>& data) {
    if (isConnected()) client_->Emit(event, data);
}

void z_NetworkManager::SendWithAnswer(std::string_view event, const std::optional<engine::Json>& data,
                                      std::function<void(const engine::Json&)> answer) {
    if (isConnected()) client_->Emit(event, data, std::move(answer));
}

void z_NetworkManager::Listen(const std::string& event, std::function<void(const engine::Json&)> handler) {
    // The handler lives in the current client and goes with it on Disconnect; Connect puts back
    // only those of RegisterHandlers.
    if (client_) client_->On(event, std::move(handler));
}

void z_NetworkManager::GetServerStat(std::function<void(const std::optional<z_ServerStatResponse>&)> action) {
    if (!isConnected()) {
        action(std::nullopt);
        return;
    }
    SendData<z_ServerStatResponse>("stat", std::nullopt,
                                   [action](const z_ServerStatResponse& stat) { action(stat); });
}

void z_NetworkManager::PrintPlayerCount() {
    GetServerStat([](const std::optional<z_ServerStatResponse>& stat) {
        if (stat) engine::LogInfo("Players: " + std::to_string(stat->roomPlayerCount));
    });
}
