#include "engine/net/RoomService.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/MilliClock.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

using namespace protocol;

constexpr double kPingIntervalMs = 1000.0;
constexpr const char* kSceneProperty = "curScn";

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::filesystem::path SummaryPath() {
    const std::string& folder = App::Current().application().persistentDataPath;
    return folder.empty() ? std::filesystem::path()
                          : std::filesystem::path(folder) / "Network" / "BestRegion.txt";
}

const char* PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Console:
            return "Console";
        case RuntimePlatform::Editor:
            return "Editor";
    }
    return "Unknown";
}

}  // namespace

const char* ToString(ClientState state) {
    constexpr const char* names[] = {
        "Disconnected", "PingingRegions", "Connecting", "Authenticating", "ConnectedToMaster",
        "JoiningLobby", "JoinedLobby",    "Joining",    "Joined",         "Leaving"};
    return names[static_cast<int>(state)];
}

const char* ToString(DisconnectCause cause) {
    constexpr const char* names[] = {"None",           "DisconnectByClientLogic",    "ServerUnreachable",
                                     "ConnectionLost", "CustomAuthenticationFailed", "InvalidRegion",
                                     "InvalidSettings"};
    return names[static_cast<int>(cause)];
}

RoomService& RoomService::Get() {
    return AppStatic<RoomService>::Get();
}

RoomService::RoomService() : pool_(std::make_shared<TemplatePool>()) {
    App& app = App::Current();
    settings_.appVersion = app.application().version;
    receiveHook_ = app.beforeUpdate().Subscribe([this] { ReceiveStep(); }, this);
    sendHook_ = app.renderStage(RenderStage::RoomService).Subscribe([this] { SendStep(); }, this);
}

RoomService::~RoomService() {
    if (App* app = App::CurrentOrNull()) {
        app->beforeUpdate().Unsubscribe(receiveHook_);
        app->renderStage(RenderStage::RoomService).Unsubscribe(sendHook_);
    }
    if (connection_) connection_->Close();
}

void RoomService::SetPool(std::shared_ptr<NetObjectPool> pool) {
    pool_ = pool ? std::move(pool) : std::make_shared<TemplatePool>();
}

void RoomService::SetSendRate(int perSecond) {
    sendRate_ = std::max(1, perSecond);
    serializationRate_ = sendRate_;
}

void RoomService::SetSerializationRate(int perSecond) {
    serializationRate_ = std::max(1, perSecond);
}

// ---- Regions and connection ----

std::string RoomService::bestRegionSummary() const {
    const auto path = SummaryPath();
    if (path.empty()) return {};
    return files::ReadAllText(path).value_or("");
}

void RoomService::ResetBestRegionSummary() {
    const auto path = SummaryPath();
    if (!path.empty()) files::DeleteFile(path);
}

ConnectAnswer RoomService::Connect() {
    if (IsConnected()) return ConnectAnswer::AlreadyConnected;
    if (state_ != ClientState::Disconnected) {
        LogWarning("Connect: a connection is already being made");
        return ConnectAnswer::Refused;
    }
    disconnectCause_ = DisconnectCause::None;
    pendingDisconnectCallback_ = false;
    auto fail = [this](DisconnectCause cause, const std::string& reason) {
        LogError("Connect: " + reason);
        disconnectCause_ = cause;
        pendingDisconnectCallback_ = true;
        return ConnectAnswer::Refused;
    };
    if (!connector_ || settings_.regions.empty())
        return fail(DisconnectCause::InvalidSettings, "no regions to connect to");
    if (settings_.protocol == TransportProtocol::Tcp && !connector_->Supports(TransportProtocol::Tcp) &&
        !loggedTransport_) {
        loggedTransport_ = true;
        LogInfo("The room service runs over UDP only; the TCP transport setting is ignored");
    }

    std::vector<RegionEndpoint> candidates;
    for (const auto& region : settings_.regions)
        if (regionFilter_.empty() || std::count(regionFilter_.begin(), regionFilter_.end(), region.code) > 0)
            candidates.push_back(region);
    auto byCode = [&](const std::string& code) -> const RegionEndpoint* {
        for (const auto& region : candidates)
            if (region.code == code) return &region;
        return nullptr;
    };

    if (!settings_.fixedRegion.empty()) {
        const RegionEndpoint* fixed = byCode(settings_.fixedRegion);
        if (!fixed)
            return fail(DisconnectCause::InvalidRegion, "unknown region '" + settings_.fixedRegion + "'");
        StartConnection(*fixed);
        return ConnectAnswer::Started;
    }
    if (candidates.empty()) return fail(DisconnectCause::InvalidRegion, "the region filter leaves no region");
    if (const RegionEndpoint* stored = byCode(BestRegionOfSummary(bestRegionSummary()))) {
        StartConnection(*stored);
        return ConnectAnswer::Started;
    }
    state_ = ClientState::PingingRegions;
    regionPicker_ = std::make_unique<RegionPicker>(*connector_, candidates, NowMs());
    return ConnectAnswer::Started;
}

void RoomService::FinishRegionPing() {
    const RegionEndpoint* best = regionPicker_->best();
    if (!best) {
        regionPicker_.reset();
        ConnectionLost(DisconnectCause::ServerUnreachable);
        return;
    }
    const RegionEndpoint chosen = *best;
    const auto path = SummaryPath();
    if (!path.empty()) files::WriteAllText(path, regionPicker_->Summary());
    regionPicker_.reset();
    StartConnection(chosen);
}

void RoomService::StartConnection(const RegionEndpoint& region) {
    connection_ = connector_->Open(region.endpoint);
    if (!connection_) {
        LogError("Connect: cannot open '" + region.endpoint + "'");
        ConnectionLost(DisconnectCause::ServerUnreachable);
        return;
    }
    currentRegion_ = region.code;
    state_ = ClientState::Connecting;
}

void RoomService::Disconnect() {
    if (state_ == ClientState::Disconnected) return;
    if (connection_) {
        connection_->Flush();
        connection_->Close();
    }
    ConnectionLost(DisconnectCause::DisconnectByClientLogic);
}

void RoomService::ConnectionLost(DisconnectCause cause) {
    regionPicker_.reset();
    connection_.reset();
    const bool wasInRoom = room_.has_value();
    ResetRoomState();
    if (wasInRoom) DestroyAllLocally();
    state_ = ClientState::Disconnected;
    currentRegion_.clear();
    lobby_.clear();
    disconnectCause_ = cause;
    pendingDisconnectCallback_ = true;
}

void RoomService::ResetRoomState() {
    room_.reset();
    localActor_ = 0;
    lastSyncedScene_.clear();
    sceneBeingLoaded_.clear();
}

bool RoomService::CanSend(const char* operation) const {
    if (!connection_ || state_ < ClientState::ConnectedToMaster) {
        LogError(std::string(operation) + ": not connected");
        return false;
    }
    return true;
}

template <class M>
bool RoomService::SendMessage(const M& message, Delivery delivery) {
    if (!connection_) {
        LogError("The room service is not connected; a message was not sent");
        return false;
    }
    Bytes bytes = Encode(message);
    if (bytes.size() > kMaxMessageBytes) {
        LogError("A message of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
                 std::to_string(kMaxMessageBytes) + " and was not sent");
        return false;
    }
    connection_->Send(std::move(bytes), delivery);
    return true;
}

// ---- Frame steps ----

template <class F>
void RoomService::Notify(F&& call) {
    const auto targets = callbackTargets_;
    for (RoomCallbacks* target : targets)
        if (std::find(callbackTargets_.begin(), callbackTargets_.end(), target) != callbackTargets_.end())
            call(*target);
}

void RoomService::ReceiveStep() {
    if (regionPicker_ && regionPicker_->Step(NowMs())) FinishRegionPing();
    if (connection_) {
        if (state_ == ClientState::Connecting && connection_->status() == ConnectionStatus::Open) {
            state_ = ClientState::Authenticating;
            const Application& application = App::Current().application();
            SendMessage(Hello{settings_.appId, settings_.appVersion, PlatformName(application.platform),
                              static_cast<uint8_t>(authValues_.type), authValues_.userId,
                              authValues_.parameters, nickName_});
            connection_->Flush();
        }
        for (const Bytes& message : connection_->Receive()) {
            Handle(message);
            if (!connection_) break;
        }
        if (connection_ && connection_->status() == ConnectionStatus::Closed)
            ConnectionLost(state_ == ClientState::Connecting ? DisconnectCause::ServerUnreachable
                                                             : DisconnectCause::ConnectionLost);
    }
    if (pendingDisconnectCallback_) {
        pendingDisconnectCallback_ = false;
        const DisconnectCause cause = disconnectCause_;
        Notify([cause](RoomCallbacks& c) { c.OnDisconnected(cause); });
    }
    if (IsConnected()) {
        PingServer();
        SyncScene();
    }
}

void RoomService::SendStep() {
    if (InRoom()) Serialize();
    if (connection_) connection_->Flush();
}

void RoomService::PingServer() {
    const double now = NowMs();
    if (now < nextPingAt_) return;
    nextPingAt_ = now + kPingIntervalMs;
    SendMessage(Ping{MilliStamp(now)});
}

int32_t RoomService::ServerTimestamp() const {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(NowMs() + serverOffsetMs_)));
}

// ---- Incoming messages ----

void RoomService::Handle(const Bytes& message) {
    try {
        switch (ReadOp(message)) {
            case Op::Welcome:
                return HandleWelcome(Decode<Welcome>(message));
            case Op::AuthFailed: {
                const auto failed = Decode<AuthFailed>(message);
                LogWarning("Custom authentication failed: " + failed.message);
                Notify([&](RoomCallbacks& c) { c.OnCustomAuthenticationFailed(failed.message); });
                if (connection_) connection_->Close();
                return ConnectionLost(DisconnectCause::CustomAuthenticationFailed);
            }
            case Op::Pong: {
                const auto pong = Decode<Pong>(message);
                const double now = NowMs();
                const double roundTrip = MillisecondsSince(pong.clientTime, now);
                if (roundTrip <= bestRoundTripMs_) {
                    bestRoundTripMs_ = roundTrip;
                    serverOffsetMs_ = static_cast<double>(pong.serverTime) + roundTrip / 2.0 - now;
                }
                return;
            }
            case Op::JoinedLobby:
                lobby_ = Decode<JoinedLobby>(message).lobby;
                state_ = ClientState::JoinedLobby;
                return Notify([](RoomCallbacks& c) { c.OnJoinedLobby(); });
            case Op::LeftLobby:
                Decode<LeftLobby>(message);
                lobby_.clear();
                if (state_ == ClientState::JoinedLobby) state_ = ClientState::ConnectedToMaster;
                return Notify([](RoomCallbacks& c) { c.OnLeftLobby(); });
            case Op::RoomList: {
                const auto list = Decode<RoomList>(message);
                std::vector<RoomInfo> rooms;
                for (const auto& entry : list.rooms)
                    rooms.push_back(RoomInfo{entry.name, entry.removed, entry.playerCount, entry.maxPlayers,
                                             entry.open, DecodeProperties(entry.properties)});
                return Notify([&](RoomCallbacks& c) { c.OnRoomListUpdate(rooms); });
            }
            case Op::JoinedRoom:
                return HandleJoinedRoom(Decode<JoinedRoom>(message));
            case Op::EnterFailed:
                return HandleEnterFailed(Decode<EnterFailed>(message));
            case Op::LeftRoom:
                Decode<LeftRoom>(message);
                return HandleLeftRoom();
            case Op::PlayerEntered: {
                if (!room_) return;
                RoomPlayer player = MakePlayer(Decode<PlayerEntered>(message).player);
                const int32_t actor = player.actorNumber;
                room_->players_[actor] = std::move(player);
                const RoomPlayer copy = room_->players_[actor];
                return Notify([&](RoomCallbacks& c) { c.OnPlayerEnteredRoom(copy); });
            }
            case Op::PlayerLeft:
                return HandlePlayerLeft(Decode<PlayerLeft>(message).actor);
            case Op::MasterChanged:
                return HandleMasterChanged(Decode<MasterChanged>(message).actor);
            case Op::PropertiesChanged:
                return HandleProperties(Decode<PropertiesChanged>(message));
            case Op::NickNameChanged: {
                const auto changed = Decode<NickNameChanged>(message);
                if (room_)
                    if (auto it = room_->players_.find(changed.actor); it != room_->players_.end())
                        it->second.nickName = changed.nickName;
                return;
            }
            case Op::RoomOptionsChanged: {
                const auto changed = Decode<RoomOptionsChanged>(message);
                if (!room_) return;
                room_->open_ = changed.open;
                room_->visible_ = changed.visible;
                room_->maxPlayers_ = changed.maxPlayers;
                return;
            }
            case Op::ExpectedUsersChanged:
                if (room_) room_->expectedUsers_ = Decode<ExpectedUsersChanged>(message).users;
                return;
            case Op::RpcCall:
                return HandleRpc(Decode<RpcCall>(message));
            case Op::EventCall: {
                const auto call = Decode<EventCall>(message);
                if (!room_) return;
                EventData event{call.code, call.sender, DecodeValues(call.payload, customTypes_),
                                call.serverTime};
                return Notify([&](RoomCallbacks& c) { c.OnEvent(event); });
            }
            case Op::StreamUpdate:
                return HandleStream(Decode<StreamUpdate>(message));
            case Op::Instantiated:
                if (room_) HandleInstantiated(Decode<Instantiated>(message).record);
                return;
            case Op::Destroyed:
                return DestroyLocally(Decode<Destroyed>(message).instantiationId);
            case Op::DestroyedAll:
                Decode<DestroyedAll>(message);
                return DestroyAllLocally();
            case Op::FriendList:
                return HandleFriends(Decode<FriendList>(message));
            case Op::Refused: {
                const auto refused = Decode<Refused>(message);
                LogWarning("The room server refused an operation (" +
                           std::to_string(static_cast<int>(refused.refusedOp)) + "): " + refused.reason);
                return;
            }
            default:
                throw WireError("message op not meant for a client");
        }
    } catch (const WireError& error) {
        LogWarning(std::string("Dropped a malformed message from the room server: ") + error.what());
    }
}

void RoomService::HandleWelcome(const Welcome& welcome) {
    userId_ = welcome.userId;
    if (!welcome.region.empty() && currentRegion_.empty()) currentRegion_ = welcome.region;
    serverOffsetMs_ = static_cast<double>(welcome.serverTime) - NowMs();
    bestRoundTripMs_ = 1e18;
    nextPingAt_ = 0.0;
    state_ = ClientState::ConnectedToMaster;
    Notify([](RoomCallbacks& c) { c.OnConnected(); });
    if (!welcome.authData.empty() || authValues_.type == AuthenticationType::Custom) {
        const std::map<std::string, std::string> data(welcome.authData.begin(), welcome.authData.end());
        Notify([&](RoomCallbacks& c) { c.OnCustomAuthenticationResponse(data); });
    }
    Notify([](RoomCallbacks& c) { c.OnConnectedToMaster(); });
}

void RoomService::HandleJoinedRoom(JoinedRoom joined) {
    Room room;
    room.name_ = joined.name;
    room.lobby_ = joined.lobby;
    room.maxPlayers_ = joined.settings.maxPlayers;
    room.open_ = joined.settings.open;
    room.visible_ = joined.settings.visible;
    room.publishUserIds_ = joined.settings.publishUserIds;
    room.lobbyKeys_ = joined.settings.lobbyKeys;
    room.properties_ = DecodeProperties(joined.settings.properties);
    room.expectedUsers_ = joined.expectedUsers;
    room.masterActor_ = joined.masterActor;
    localActor_ = joined.localActor;
    room_ = std::move(room);
    for (const auto& state : joined.players) room_->players_[state.actor] = MakePlayer(state);
    RefreshMasterFlags();
    if (const auto it = room_->players_.find(localActor_); it != room_->players_.end())
        localProperties_ = it->second.customProperties;
    state_ = ClientState::Joined;
    lobby_.clear();
    for (const auto& record : joined.objects) HandleInstantiated(record);
    if (joined.created) Notify([](RoomCallbacks& c) { c.OnCreatedRoom(); });
    Notify([](RoomCallbacks& c) { c.OnJoinedRoom(); });
}

void RoomService::HandleEnterFailed(const EnterFailed& failed) {
    state_ = stateBeforeJoin_;
    switch (failed.mode) {
        case EnterMode::Create:
            return Notify([&](RoomCallbacks& c) { c.OnCreateRoomFailed(failed.code, failed.message); });
        case EnterMode::JoinRandom:
            return Notify([&](RoomCallbacks& c) { c.OnJoinRandomFailed(failed.code, failed.message); });
        case EnterMode::Join:
        case EnterMode::JoinOrCreate:
            return Notify([&](RoomCallbacks& c) { c.OnJoinRoomFailed(failed.code, failed.message); });
    }
}

void RoomService::HandleLeftRoom() {
    DestroyAllLocally();
    ResetRoomState();
    state_ = ClientState::ConnectedToMaster;
    Notify([](RoomCallbacks& c) { c.OnLeftRoom(); });
    Notify([](RoomCallbacks& c) { c.OnConnectedToMaster(); });
}

void RoomService::HandlePlayerLeft(int32_t actor) {
    if (!room_) return;
    const auto it = room_->players_.find(actor);
    if (it == room_->players_.end()) return;
    const RoomPlayer gone = it->second;
    room_->players_.erase(it);
    Notify([&](RoomCallbacks& c) { c.OnPlayerLeftRoom(gone); });
}

void RoomService::HandleMasterChanged(int32_t actor) {
    if (!room_) return;
    room_->masterActor_ = actor;
    RefreshMasterFlags();
    const RoomPlayer* master = room_->masterClient();
    if (!master) return;
    const RoomPlayer copy = *master;
    Notify([&](RoomCallbacks& c) { c.OnMasterClientSwitched(copy); });
}

void RoomService::HandleProperties(const PropertiesChanged& changed) {
    if (!room_) return;
    const Properties values = DecodeProperties(changed.properties);
    auto merge = [&](Properties& target) {
        for (const auto& [key, value] : values) {
            if (value.IsNull())
                target.erase(key);
            else
                target[key] = value;
        }
    };
    if (changed.actor == 0) {
        merge(room_->properties_);
        return Notify([&](RoomCallbacks& c) { c.OnRoomPropertiesUpdate(values); });
    }
    const auto it = room_->players_.find(changed.actor);
    if (it == room_->players_.end()) return;
    merge(it->second.customProperties);
    if (changed.actor == localActor_) localProperties_ = it->second.customProperties;
    const RoomPlayer copy = it->second;
    Notify([&](RoomCallbacks& c) { c.OnPlayerPropertiesUpdate(copy, values); });
}

void RoomService::HandleFriends(const FriendList& list) {
    std::vector<FriendInfo> friends;
    for (const auto& entry : list.friends)
        friends.push_back(FriendInfo{entry.userId, entry.online, entry.room});
    Notify([&](RoomCallbacks& c) { c.OnFriendListUpdate(friends); });
}

// ---- Players and properties ----

RoomPlayer RoomService::MakePlayer(const PlayerState& state) const {
    RoomPlayer player;
    player.actorNumber = state.actor;
    player.userId = state.userId;
    player.nickName = state.nickName;
    player.isLocal = state.actor == localActor_;
    player.customProperties = DecodeProperties(state.properties);
    player.isMasterClient = room_ && room_->masterActor_ == state.actor;
    return player;
}

void RoomService::RefreshMasterFlags() {
    for (auto& [actor, player] : room_->players_) {
        player.isMasterClient = actor == room_->masterActor_;
        player.isLocal = actor == localActor_;
    }
}

Properties RoomService::DecodeProperties(const RawProperties& raw) const {
    Properties properties;
    for (const auto& [key, bytes] : raw) properties[key] = DecodeValue(bytes, customTypes_);
    return properties;
}

RawProperties RoomService::EncodeProperties(const Properties& properties) const {
    RawProperties raw;
    for (const auto& [key, value] : properties) raw[key] = EncodeValue(value, customTypes_);
    return raw;
}

const RoomPlayer* RoomService::FindPlayer(int32_t actor) const {
    return room_ ? room_->GetPlayer(actor) : nullptr;
}

MessageInfo RoomService::MakeInfo(int32_t sender, int32_t serverTime, NetworkView* view) const {
    MessageInfo info;
    if (const RoomPlayer* player = FindPlayer(sender)) info.sender = *player;
    info.serverTimestamp = serverTime;
    info.view = view;
    return info;
}

const RoomPlayer& RoomService::localPlayer() const {
    if (const RoomPlayer* player = FindPlayer(localActor_)) return *player;
    offlinePlayer_.isLocal = true;
    offlinePlayer_.isMasterClient = true;
    offlinePlayer_.nickName = nickName_;
    offlinePlayer_.userId = userId_.empty() ? authValues_.userId : userId_;
    offlinePlayer_.customProperties = localProperties_;
    return offlinePlayer_;
}

bool RoomService::IsMasterClient() const {
    return room_ && room_->masterActor_ == localActor_;
}

void RoomService::SetNickName(const std::string& nickName) {
    nickName_ = nickName;
    if (connection_ && IsConnected()) SendMessage(protocol::SetNickName{nickName});
}

bool RoomService::SetLocalPlayerProperties(const Properties& changes) {
    if (!InRoom()) {
        for (const auto& [key, value] : changes) {
            if (value.IsNull())
                localProperties_.erase(key);
            else
                localProperties_[key] = value;
        }
        return true;
    }
    return SendMessage(SetProperties{localActor_, EncodeProperties(changes)});
}

bool RoomService::SetRoomProperties(const Properties& changes) {
    if (!InRoom()) {
        LogError("SetRoomProperties: not in a room");
        return false;
    }
    return SendMessage(SetProperties{0, EncodeProperties(changes)});
}

bool RoomService::SetExpectedUsers(const std::vector<std::string>& users) {
    if (!InRoom()) return false;
    return SendMessage(protocol::SetExpectedUsers{users});
}

bool RoomService::SetRoomOpen(bool open) {
    if (!IsMasterClient()) return false;
    return SendMessage(SetRoomOptions{true, open, false, false, false, 0});
}

bool RoomService::SetRoomVisible(bool visible) {
    if (!IsMasterClient()) return false;
    return SendMessage(SetRoomOptions{false, false, true, visible, false, 0});
}

bool RoomService::SetRoomMaxPlayers(uint8_t maxPlayers) {
    if (!IsMasterClient()) return false;
    return SendMessage(SetRoomOptions{false, false, false, false, true, maxPlayers});
}

// ---- Lobbies and rooms ----

bool RoomService::JoinLobby(const std::string& lobby) {
    if (!IsConnectedAndReady() || !CanSend("JoinLobby")) return false;
    state_ = ClientState::JoiningLobby;
    return SendMessage(protocol::JoinLobby{lobby});
}

bool RoomService::LeaveLobby() {
    if (!InLobby()) return false;
    return SendMessage(protocol::LeaveLobby{});
}

bool RoomService::Enter(EnterRoom request) {
    if (!IsConnectedAndReady()) {
        LogError("A room operation needs a connection to the master server and no room (state " +
                 std::string(ToString(state_)) + ")");
        return false;
    }
    if (request.mode != EnterMode::JoinRandom && request.name.empty()) {
        LogError("A room needs a name");
        return false;
    }
    if (request.lobby.empty() && request.mode != EnterMode::Join) request.lobby = lobby_;
    request.playerProperties = EncodeProperties(localProperties_);
    request.nickName = nickName_;
    if (!SendMessage(request)) return false;
    stateBeforeJoin_ = state_;
    state_ = ClientState::Joining;
    enterMode_ = request.mode;
    return true;
}

namespace {

RoomSettings ToSettings(const RoomOptions& options, const RawProperties& properties) {
    return RoomSettings{options.maxPlayers,
                        options.isOpen,
                        options.isVisible,
                        options.publishUserId,
                        options.customRoomPropertiesForLobby,
                        properties};
}

}  // namespace

bool RoomService::CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby,
                             const std::vector<std::string>& expectedUsers) {
    EnterRoom request;
    request.mode = EnterMode::Create;
    request.name = name;
    request.lobby = lobby;
    request.settings = ToSettings(options, EncodeProperties(options.customRoomProperties));
    request.expectedUsers = expectedUsers;
    return Enter(std::move(request));
}

bool RoomService::JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers) {
    EnterRoom request;
    request.mode = EnterMode::Join;
    request.name = name;
    request.expectedUsers = expectedUsers;
    return Enter(std::move(request));
}

bool RoomService::JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                                   const std::string& lobby, const std::vector<std::string>& expectedUsers) {
    EnterRoom request;
    request.mode = EnterMode::JoinOrCreate;
    request.name = name;
    request.lobby = lobby;
    request.settings = ToSettings(options, EncodeProperties(options.customRoomProperties));
    request.expectedUsers = expectedUsers;
    return Enter(std::move(request));
}

bool RoomService::JoinRandomRoom(const RandomJoinRequest& random) {
    EnterRoom request;
    request.mode = EnterMode::JoinRandom;
    request.lobby = random.lobby;
    request.expectedProperties = EncodeProperties(random.expectedProperties);
    request.expectedMaxPlayers = random.expectedMaxPlayers;
    request.expectedUsers = random.expectedUsers;
    return Enter(std::move(request));
}

bool RoomService::LeaveRoom() {
    if (!InRoom()) return false;
    if (!SendMessage(protocol::LeaveRoom{})) return false;
    state_ = ClientState::Leaving;
    return true;
}

bool RoomService::RaiseEvent(uint8_t code, const ObjectArray& content) {
    if (!InRoom() || code > kMaxUserEventCode) {
        LogError("RaiseEvent: needs a room and a code from 0 to " + std::to_string(kMaxUserEventCode));
        return false;
    }
    return SendMessage(protocol::RaiseEvent{code, EncodeValues(content, customTypes_)});
}

bool RoomService::FindFriends(const std::vector<std::string>& userIds) {
    if (!IsConnectedAndReady() || userIds.empty() || userIds.size() > kMaxFriendsPerLookup) {
        LogError("FindFriends: takes 1 to 512 ids while connected to the master server or in a lobby");
        return false;
    }
    return SendMessage(protocol::FindFriends{userIds});
}

// ---- Callbacks and views ----

void RoomService::AddCallbackTarget(RoomCallbacks& target) {
    if (std::find(callbackTargets_.begin(), callbackTargets_.end(), &target) == callbackTargets_.end())
        callbackTargets_.push_back(&target);
}

void RoomService::RemoveCallbackTarget(RoomCallbacks& target) {
    std::erase(callbackTargets_, &target);
}

NetworkView* RoomService::FindView(int32_t viewId) const {
    const auto it = views_.find(viewId);
    return it == views_.end() ? nullptr : it->second;
}

void RoomService::RegisterView(NetworkView& view) {
    if (view.viewId() <= 0) return;
    auto [it, inserted] = views_.emplace(view.viewId(), &view);
    if (!inserted && it->second != &view) {
        LogError("Two network views share the id " + std::to_string(view.viewId()), &view);
        return;
    }
    view.registered_ = true;
}

void RoomService::UnregisterView(NetworkView& view) {
    if (!view.registered_) return;
    view.registered_ = false;
    if (const auto it = views_.find(view.viewId()); it != views_.end() && it->second == &view)
        views_.erase(it);
}

bool RoomService::SendRpc(NetworkView& view, const std::string& method, std::optional<RpcTargetCode> target,
                          int32_t actor, const ObjectArray& arguments) {
    if (!InRoom()) {
        LogError("RPC '" + method + "' needs a room", &view);
        return false;
    }
    if (view.viewId() <= 0) {
        LogError("RPC '" + method + "' on a view without an id", &view);
        return false;
    }
    return SendMessage(Rpc{view.viewId(), method, target.value_or(RpcTargetCode::Player), actor,
                           EncodeValues(arguments, customTypes_)});
}

void RoomService::HandleRpc(const RpcCall& call) {
    if (!room_) return;
    NetworkView* view = FindView(call.viewId);
    if (!view) {
        LogWarning("Remote call '" + call.method + "' for the missing view " + std::to_string(call.viewId));
        return;
    }
    const ObjectArray arguments = DecodeValues(call.arguments, customTypes_);
    view->Receive(call.method, arguments, MakeInfo(call.sender, call.serverTime, view));
}

void RoomService::HandleStream(const StreamUpdate& update) {
    if (!room_) return;
    NetworkView* view = FindView(update.viewId);
    if (!view || view->effectiveOwner() != update.sender) return;
    const MessageInfo info = MakeInfo(update.sender, update.sendTime, view);
    ViewStream stream = ViewStream::ForReading(DecodeValues(update.values, customTypes_));
    for (StreamObserver* observer : view->observers()) observer->OnSerializeView(stream, info);
}

void RoomService::Serialize() {
    const double now = App::Current().time().unscaledTime();
    if (now + 1e-6 < nextSerializeAt_) return;
    nextSerializeAt_ = now + 1.0 / serializationRate_;
    const int32_t timestamp = ServerTimestamp();
    std::vector<NetworkView*> views;
    for (const auto& [id, view] : views_) views.push_back(view);
    for (NetworkView* view : views) {
        if (!view->IsMine() || !view->isActiveAndEnabled()) continue;
        const auto observers = view->observers();
        if (observers.empty()) continue;
        ViewStream stream = ViewStream::ForWriting();
        const MessageInfo info = MakeInfo(localActor_, timestamp, view);
        for (StreamObserver* observer : observers) observer->OnSerializeView(stream, info);
        if (stream.Count() == 0) continue;
        SendMessage(Stream{view->viewId(), timestamp, EncodeValues(stream.values(), customTypes_)},
                    Delivery::Unreliable);
    }
}

// ---- Objects over the network ----

int32_t RoomService::AllocateViewId() {
    for (int attempt = 1; attempt < kViewIdsPerActor; ++attempt) {
        const int32_t number = nextViewNumber_;
        nextViewNumber_ = nextViewNumber_ % (kViewIdsPerActor - 1) + 1;
        const int32_t id = localActor_ * kViewIdsPerActor + number;
        if (!views_.count(id) && !objects_.count(id)) return id;
    }
    return 0;
}

SceneObject* RoomService::Instantiate(const std::string& templateName, const Vector3& position,
                                      const Quaternion& rotation, uint8_t group, const ObjectArray& data) {
    if (!InRoom()) {
        LogError("Instantiate '" + templateName + "': not in a room");
        return nullptr;
    }
    SceneObject* object = pool_->Instantiate(templateName, position, rotation);
    if (!object) return nullptr;
    InstantiationRecord record;
    record.creator = localActor_;
    record.templateName = templateName;
    record.position = position;
    record.rotation = rotation;
    record.group = group;
    record.data = EncodeValues(data, customTypes_);
    const auto views = object->GetComponentsInChildren<NetworkView>(true);
    for (size_t i = 0; i < views.size(); ++i) record.viewIds.push_back(AllocateViewId());
    if (views.empty() || std::count(record.viewIds.begin(), record.viewIds.end(), 0) > 0) {
        LogError("Instantiate '" + templateName +
                 "': the template needs network views, and ids must be free");
        pool_->Destroy(*object);
        return nullptr;
    }
    record.instantiationId = record.viewIds.front();
    if (!SendMessage(protocol::Instantiate{record})) {
        pool_->Destroy(*object);
        return nullptr;
    }
    SetUp(*object, record);
    return object;
}

void RoomService::HandleInstantiated(const InstantiationRecord& record) {
    if (objects_.count(record.instantiationId)) return;
    SceneObject* object = pool_->Instantiate(record.templateName, record.position, record.rotation);
    if (!object) {
        LogError("Could not make the network object '" + record.templateName + "'");
        return;
    }
    if (!SetUp(*object, record)) pool_->Destroy(*object);
}

bool RoomService::SetUp(SceneObject& object, const InstantiationRecord& record) {
    const auto views = object.GetComponentsInChildren<NetworkView>(true);
    if (views.size() != record.viewIds.size()) {
        LogError("The network object '" + record.templateName + "' has " + std::to_string(views.size()) +
                 " views where " + std::to_string(record.viewIds.size()) + " were sent");
        return false;
    }
    ObjectArray data;
    try {
        data = DecodeValues(record.data, customTypes_);
    } catch (const WireError& error) {
        LogWarning(std::string("Instantiation data of '") + record.templateName +
                   "' unreadable: " + error.what());
        return false;
    }
    for (size_t i = 0; i < views.size(); ++i) {
        NetworkView& view = *views[i];
        view.viewId_ = record.viewIds[i];
        view.ownerActor_ = record.creator;
        view.instantiationId_ = record.instantiationId;
        view.group_ = record.group;
        view.instantiationData_ = data;
    }
    objects_[record.instantiationId] = NetObject{Ref<SceneObject>(object), record.creator};
    object.SetActive(true);
    return true;
}

bool RoomService::Destroy(SceneObject& object) {
    const NetworkView* view = object.GetComponent<NetworkView>();
    if (!view || view->instantiationId() <= 0 || !objects_.count(view->instantiationId())) {
        LogError("Destroy: '" + object.name() + "' was not made over the network", &object);
        return false;
    }
    if (view->ownerActorNumber() != localActor_ && !IsMasterClient()) {
        LogError("Destroy: only the owner or the master client may destroy '" + object.name() + "'", &object);
        return false;
    }
    const int32_t id = view->instantiationId();
    if (InRoom()) SendMessage(protocol::Destroy{id});
    DestroyLocally(id);
    return true;
}

bool RoomService::DestroyAll() {
    if (!IsMasterClient()) {
        LogError("DestroyAll: only the master client may destroy every network object");
        return false;
    }
    SendMessage(protocol::DestroyAll{});
    DestroyAllLocally();
    return true;
}

void RoomService::DestroyLocally(int32_t instantiationId) {
    const auto it = objects_.find(instantiationId);
    if (it == objects_.end()) return;
    const Ref<SceneObject> object = it->second.object;
    objects_.erase(it);
    if (!object) return;
    object->SetActive(false);
    for (NetworkView* view : object->GetComponentsInChildren<NetworkView>(true)) UnregisterView(*view);
    pool_->Destroy(*object);
}

void RoomService::DestroyAllLocally() {
    while (!objects_.empty()) DestroyLocally(objects_.begin()->first);
}

// ---- Scene sync ----

void RoomService::SyncScene() {
    if (!syncScene_ || !InRoom()) return;
    SceneManager& scenes = App::Current().scenes();
    const std::string active = scenes.GetActiveScene().name();
    const auto it = room_->properties_.find(kSceneProperty);
    const std::string* roomScene = it == room_->properties_.end() ? nullptr : it->second.As<std::string>();
    if (IsMasterClient()) {
        if (active != lastSyncedScene_ && (!roomScene || *roomScene != active)) {
            lastSyncedScene_ = active;
            SetRoomProperties({{kSceneProperty, active}});
        }
        return;
    }
    if (!roomScene || roomScene->empty() || *roomScene == active) {
        sceneBeingLoaded_.clear();
        return;
    }
    if (sceneBeingLoaded_ == *roomScene) return;
    if (!scenes.HasBuilder(*roomScene)) {
        LogError("Scene sync: no scene named '" + *roomScene + "'");
        sceneBeingLoaded_ = *roomScene;
        return;
    }
    sceneBeingLoaded_ = *roomScene;
    scenes.LoadSceneAsync(*roomScene, LoadSceneMode::Single);
}

}  // namespace engine
