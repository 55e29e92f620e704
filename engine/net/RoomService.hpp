#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/Connection.hpp"
#include "engine/net/CustomTypes.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/NetObjectPool.hpp"
#include "engine/net/Protocol.hpp"
#include "engine/net/RegionPicker.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RoomCallbacks.hpp"

namespace engine {

class NetworkView;
class SceneObject;

enum class ClientState {
    Disconnected,
    PingingRegions,
    Connecting,
    Authenticating,
    ConnectedToMaster,
    JoiningLobby,
    JoinedLobby,
    Joining,
    Joined,
    Leaving,
};
const char* ToString(ClientState state);

enum class AuthenticationType : uint8_t { None = 0, Custom = 1 };

// What the client presents to the server's verifier.
struct AuthenticationValues {
    AuthenticationType type = AuthenticationType::Custom;
    std::string userId;
    std::string parameters;  // a query text such as "a=1&b=2&"
};

struct RegionEndpoint {
    std::string code;      // "eu"
    std::string endpoint;  // what the connector opens: "127.0.0.1:5055" or a loopback name
};

struct RoomServiceSettings {
    std::string appId;
    std::string appVersion;  // informational; the game checks compatibility through properties
    TransportProtocol protocol = TransportProtocol::Udp;
    std::vector<RegionEndpoint> regions;
    std::string fixedRegion;  // empty: the best region by ping
};

enum class ConnectAnswer { Started, AlreadyConnected, Refused };

// The per-app client of the realtime room service (reach it with RoomService::Get()).
// Calls answer at once whether they were accepted; results come later as callbacks, dispatched
// at the start of a frame's update step.
class RoomService {
public:
    RoomService();
    ~RoomService();
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    static RoomService& Get();

    // Set-up.
    RoomServiceSettings& settings() { return settings_; }
    void SetConnector(std::shared_ptr<Connector> connector) { connector_ = std::move(connector); }
    AuthenticationValues& authValues() { return authValues_; }
    void SetAuthValues(AuthenticationValues values) { authValues_ = std::move(values); }
    CustomTypeRegistry& customTypes() { return customTypes_; }
    void SetPool(std::shared_ptr<NetObjectPool> pool);
    NetObjectPool& pool() { return *pool_; }
    int sendRate() const { return sendRate_; }
    void SetSendRate(int perSecond);
    int serializationRate() const { return serializationRate_; }
    void SetSerializationRate(int perSecond);
    bool automaticallySyncScene() const { return syncScene_; }
    void SetAutomaticallySyncScene(bool enabled) { syncScene_ = enabled; }

    // Regions.
    void SetRegionFilter(std::vector<std::string> codes) { regionFilter_ = std::move(codes); }
    const std::vector<std::string>& regionFilter() const { return regionFilter_; }
    // "code;ping;code,code,..." of the last best-region measurement, kept in the data folder.
    std::string bestRegionSummary() const;
    void ResetBestRegionSummary();
    // The region of the current connection; empty when not connected.
    const std::string& currentRegion() const { return currentRegion_; }

    // Connection.
    ConnectAnswer Connect();
    void Disconnect();
    ClientState state() const { return state_; }
    DisconnectCause disconnectCause() const { return disconnectCause_; }
    bool IsConnected() const { return state_ >= ClientState::ConnectedToMaster; }
    // Connected to the master or in a lobby: ready for room and lobby operations.
    bool IsConnectedAndReady() const {
        return state_ == ClientState::ConnectedToMaster || state_ == ClientState::JoinedLobby;
    }
    bool InLobby() const { return state_ == ClientState::JoinedLobby; }
    bool InRoom() const { return state_ == ClientState::Joined && room_.has_value(); }
    const std::string& userId() const { return userId_; }

    // Lobbies; the empty name is the default lobby.
    bool JoinLobby(const std::string& lobby = {});
    bool LeaveLobby();
    const std::string& currentLobby() const { return lobby_; }

    // Rooms. Each answers whether the request went out; an empty room name is refused.
    bool CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby = {},
                    const std::vector<std::string>& expectedUsers = {});
    bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers = {});
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby = {},
                          const std::vector<std::string>& expectedUsers = {});
    bool JoinRandomRoom(const RandomJoinRequest& request);
    bool LeaveRoom();
    const Room* currentRoom() const { return room_ ? &*room_ : nullptr; }
    bool IsMasterClient() const;

    // Room changes: properties by any member; open, visible and max players by the master only.
    bool SetRoomProperties(const Properties& changes);
    bool SetExpectedUsers(const std::vector<std::string>& users);
    bool SetRoomOpen(bool open);
    bool SetRoomVisible(bool visible);
    bool SetRoomMaxPlayers(uint8_t maxPlayers);

    // The local player; its properties and nick name are kept out of rooms and published at the next join.
    const RoomPlayer& localPlayer() const;
    const std::string& nickName() const { return nickName_; }
    void SetNickName(const std::string& nickName);
    bool SetLocalPlayerProperties(const Properties& changes);

    // The server's 32-bit millisecond clock, shared by every member.
    int32_t ServerTimestamp() const;
    double ServerTime() const { return static_cast<uint32_t>(ServerTimestamp()) / 1000.0; }

    // Raised events reach every member, the sender included. Codes 0 to 199.
    bool RaiseEvent(uint8_t code, const ObjectArray& content);

    // Objects over the network.
    SceneObject* Instantiate(const std::string& templateName, const Vector3& position,
                             const Quaternion& rotation, uint8_t group = 0, const ObjectArray& data = {});
    bool Destroy(SceneObject& object);
    bool DestroyAll();

    // At most 512 ids, while connected to the master or in a lobby.
    bool FindFriends(const std::vector<std::string>& userIds);

    // Callbacks; the targets must remove themselves before they go.
    void AddCallbackTarget(RoomCallbacks& target);
    void RemoveCallbackTarget(RoomCallbacks& target);

    // Network views.
    NetworkView* FindView(int32_t viewId) const;
    void RegisterView(NetworkView& view);
    void UnregisterView(NetworkView& view);
    bool SendRpc(NetworkView& view, const std::string& method, std::optional<protocol::RpcTargetCode> target,
                 int32_t actor, const ObjectArray& arguments);

    // Frame steps, run by the app's hooks.
    void ReceiveStep();
    void SendStep();

private:
    struct NetObject {
        Ref<SceneObject> object;
        int32_t creator = 0;
    };

    template <class M>
    bool SendMessage(const M& message, Delivery delivery = Delivery::Reliable);
    void Handle(const Bytes& message);
    void HandleWelcome(const protocol::Welcome& welcome);
    void HandleJoinedRoom(protocol::JoinedRoom joined);
    void HandleEnterFailed(const protocol::EnterFailed& failed);
    void HandleLeftRoom();
    void HandlePlayerLeft(int32_t actor);
    void HandleMasterChanged(int32_t actor);
    void HandleProperties(const protocol::PropertiesChanged& changed);
    void HandleRpc(const protocol::RpcCall& call);
    void HandleStream(const protocol::StreamUpdate& update);
    void HandleInstantiated(const protocol::InstantiationRecord& record);
    void HandleFriends(const protocol::FriendList& list);
    void StartConnection(const RegionEndpoint& region);
    void FinishRegionPing();
    void ConnectionLost(DisconnectCause cause);
    void ResetRoomState();
    bool Enter(protocol::EnterRoom request);
    bool CanSend(const char* operation) const;

    RoomPlayer MakePlayer(const protocol::PlayerState& state) const;
    Properties DecodeProperties(const protocol::RawProperties& raw) const;
    protocol::RawProperties EncodeProperties(const Properties& properties) const;
    MessageInfo MakeInfo(int32_t sender, int32_t serverTime, NetworkView* view) const;
    const RoomPlayer* FindPlayer(int32_t actor) const;
    void RefreshMasterFlags();

    bool SetUp(SceneObject& object, const protocol::InstantiationRecord& record);
    void DestroyLocally(int32_t instantiationId);
    void DestroyAllLocally();
    int32_t AllocateViewId();

    void SyncScene();
    void Serialize();
    void PingServer();

    template <class F>
    void Notify(F&& call);

    RoomServiceSettings settings_;
    std::shared_ptr<Connector> connector_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<RegionPicker> regionPicker_;
    AuthenticationValues authValues_;
    CustomTypeRegistry customTypes_;
    std::shared_ptr<NetObjectPool> pool_;
    std::vector<std::string> regionFilter_;

    ClientState state_ = ClientState::Disconnected;
    ClientState stateBeforeJoin_ = ClientState::ConnectedToMaster;
    DisconnectCause disconnectCause_ = DisconnectCause::None;
    bool pendingDisconnectCallback_ = false;
    bool loggedTransport_ = false;
    std::string currentRegion_;
    std::string userId_;
    std::string lobby_;
    std::string nickName_;
    Properties localProperties_;
    mutable RoomPlayer offlinePlayer_;
    std::optional<Room> room_;
    int32_t localActor_ = 0;
    protocol::EnterMode enterMode_ = protocol::EnterMode::Create;

    double serverOffsetMs_ = 0.0;
    double bestRoundTripMs_ = 1e18;
    double nextPingAt_ = 0.0;
    double nextSerializeAt_ = 0.0;
    int sendRate_ = 10;
    int serializationRate_ = 10;
    bool syncScene_ = false;
    std::string lastSyncedScene_;
    std::string sceneBeingLoaded_;

    std::vector<RoomCallbacks*> callbackTargets_;
    std::map<int32_t, NetworkView*> views_;
    std::map<int32_t, NetObject> objects_;
    int32_t nextViewNumber_ = 1;

    Event<>::Id receiveHook_ = 0;
    Event<>::Id sendHook_ = 0;
};

}  // namespace engine
