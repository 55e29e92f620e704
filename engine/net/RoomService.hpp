#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/net/client/ClientContext.hpp"
#include "engine/net/client/ClientLink.hpp"
#include "engine/net/client/ClientTypes.hpp"
#include "engine/net/client/LobbyClient.hpp"
#include "engine/net/client/NetObjects.hpp"
#include "engine/net/client/RoomState.hpp"
#include "engine/net/client/ViewTraffic.hpp"

namespace engine {

class NetworkView;
class SceneObject;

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
    RoomServiceSettings& settings() { return link_.settings(); }
    void SetConnector(std::shared_ptr<Connector> connector) { link_.SetConnector(std::move(connector)); }
    AuthenticationValues& authValues() { return link_.authValues(); }
    void SetAuthValues(AuthenticationValues values) { link_.authValues() = std::move(values); }
    CustomTypeRegistry& customTypes() { return context_.customTypes; }
    void SetPool(std::shared_ptr<NetObjectPool> pool) { objects_.SetPool(std::move(pool)); }
    NetObjectPool& pool() { return objects_.pool(); }
    int sendRate() const { return views_.sendRate(); }
    void SetSendRate(int perSecond) { views_.SetSendRate(perSecond); }
    int serializationRate() const { return views_.serializationRate(); }
    void SetSerializationRate(int perSecond) { views_.SetSerializationRate(perSecond); }
    bool automaticallySyncScene() const { return objects_.automaticallySyncScene(); }
    void SetAutomaticallySyncScene(bool enabled) { objects_.SetAutomaticallySyncScene(enabled); }

    // Regions.
    void SetRegionFilter(std::vector<std::string> codes) { link_.SetRegionFilter(std::move(codes)); }
    const std::vector<std::string>& regionFilter() const { return link_.regionFilter(); }
    // "code;ping;code,code,..." of the last best-region measurement, kept in the data folder.
    std::string bestRegionSummary() const { return link_.bestRegionSummary(); }
    void ResetBestRegionSummary() { link_.ResetBestRegionSummary(); }
    // The region of the current connection; empty when not connected.
    const std::string& currentRegion() const { return link_.currentRegion(); }

    // Connection.
    ConnectAnswer Connect() { return link_.Connect(); }
    void Disconnect() { link_.Disconnect(); }
    ClientState state() const { return context_.state; }
    DisconnectCause disconnectCause() const { return link_.disconnectCause(); }
    bool IsConnected() const { return context_.IsConnected(); }
    // Connected to the master or in a lobby: ready for room and lobby operations.
    bool IsConnectedAndReady() const { return context_.IsConnectedAndReady(); }
    bool InLobby() const { return context_.state == ClientState::JoinedLobby; }
    bool InRoom() const { return context_.InRoom(); }
    const std::string& userId() const { return link_.userId(); }

    // Lobbies; the empty name is the default lobby.
    bool JoinLobby(const std::string& lobby = {}) { return lobby_.JoinLobby(lobby); }
    bool LeaveLobby() { return lobby_.LeaveLobby(); }
    const std::string& currentLobby() const { return lobby_.currentLobby(); }

    // Rooms. Each answers whether the request went out; an empty room name is refused.
    bool CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby = {},
                    const std::vector<std::string>& expectedUsers = {});
    bool JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers = {});
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby = {},
                          const std::vector<std::string>& expectedUsers = {});
    bool JoinRandomRoom(const RandomJoinRequest& request) { return lobby_.JoinRandomRoom(request); }
    bool LeaveRoom() { return roomState_.LeaveRoom(); }
    const Room* currentRoom() const { return context_.room ? &*context_.room : nullptr; }
    bool IsMasterClient() const { return context_.IsMasterClient(); }

    // Room changes: properties by any member; open, visible and max players by the master only.
    bool SetRoomProperties(const Properties& changes) { return roomState_.SetRoomProperties(changes); }
    bool SetExpectedUsers(const std::vector<std::string>& users) {
        return roomState_.SetExpectedUsers(users);
    }
    bool SetRoomOpen(bool open) { return roomState_.SetRoomOpen(open); }
    bool SetRoomVisible(bool visible) { return roomState_.SetRoomVisible(visible); }
    bool SetRoomMaxPlayers(uint8_t maxPlayers) { return roomState_.SetRoomMaxPlayers(maxPlayers); }

    // The local player; its properties and nick name are kept out of rooms and published at the next join.
    const RoomPlayer& localPlayer() const;
    const std::string& nickName() const { return context_.nickName; }
    void SetNickName(const std::string& nickName) { roomState_.SetNickName(nickName); }
    bool SetLocalPlayerProperties(const Properties& changes) {
        return roomState_.SetLocalPlayerProperties(changes);
    }

    // The server's 32-bit millisecond clock, shared by every member.
    int32_t ServerTimestamp() const { return link_.ServerTimestamp(); }
    double ServerTime() const { return static_cast<uint32_t>(ServerTimestamp()) / 1000.0; }
    // The current round trip to the server in milliseconds.
    int32_t GetPing() const { return link_.lastRoundTripMs(); }

    // Raised events reach every member, the sender included. Codes 0 to 199.
    bool RaiseEvent(uint8_t code, const ObjectArray& content) { return views_.RaiseEvent(code, content); }

    // Objects over the network.
    SceneObject* Instantiate(const std::string& templateName, const Vector3& position,
                             const Quaternion& rotation, uint8_t group = 0, const ObjectArray& data = {});
    bool Destroy(SceneObject& object) { return objects_.Destroy(object); }
    bool DestroyAll() { return objects_.DestroyAll(); }

    // At most 512 ids, while connected to the master or in a lobby.
    bool FindFriends(const std::vector<std::string>& userIds) { return lobby_.FindFriends(userIds); }

    // Callbacks; the targets must remove themselves before they go.
    void AddCallbackTarget(RoomCallbacks& target);
    void RemoveCallbackTarget(RoomCallbacks& target);

    // Network views.
    NetworkView* FindView(int32_t viewId) const { return views_.FindView(viewId); }
    void RegisterView(NetworkView& view) { views_.RegisterView(view); }
    void UnregisterView(NetworkView& view) { views_.UnregisterView(view); }
    bool SendRpc(NetworkView& view, const std::string& method, std::optional<protocol::RpcTargetCode> target,
                 int32_t actor, const ObjectArray& arguments);

    // Frame steps, run by the app's hooks.
    void ReceiveStep();
    void SendStep();

private:
    void Handle(const Bytes& message);
    // Enters the room once its last part arrived.
    void FinishJoinWhenWhole();
    void HandleJoinedRoom(const protocol::JoinedRoom& joined);
    void HandleLeftRoom();
    // Drops what was held of a room when the connection goes.
    void ForgetRoom();

    ClientContext context_;
    ClientLink link_;
    LobbyClient lobby_;
    RoomState roomState_;
    ViewTraffic views_;
    NetObjects objects_;
    std::optional<protocol::JoinedRoom> pendingJoin_;

    Event<>::Id receiveHook_ = 0;
    Event<>::Id sendHook_ = 0;
};

}  // namespace engine
