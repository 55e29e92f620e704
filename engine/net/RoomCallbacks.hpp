#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/net/Room.hpp"

namespace engine {

enum class DisconnectCause {
    None,
    DisconnectByClientLogic,
    ServerUnreachable,
    ConnectionLost,
    CustomAuthenticationFailed,
    InvalidRegion,
    InvalidSettings,
    DisconnectByServer,
};
const char* ToString(DisconnectCause cause);

// What the room service reports, on the main thread in the app's frame. Override what you need.
class RoomCallbacks {
public:
    virtual ~RoomCallbacks() = default;

    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    virtual void OnCustomAuthenticationResponse(const std::map<std::string, std::string>& /*data*/) {}
    virtual void OnCustomAuthenticationFailed(const std::string& /*message*/) {}
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(int16_t /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(int16_t /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(int16_t /*code*/, const std::string& /*message*/) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const RoomPlayer& /*player*/) {}
    virtual void OnPlayerLeftRoom(const RoomPlayer& /*player*/) {}
    virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}
    virtual void OnRoomPropertiesUpdate(const Properties& /*changed*/) {}
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer& /*player*/, const Properties& /*changed*/) {}
    virtual void OnFriendListUpdate(const std::vector<FriendInfo>& /*friends*/) {}
    virtual void OnEvent(const EventData& /*event*/) {}
};

// A behaviour that receives the room callbacks while it is enabled.
class RoomBehaviour : public Behaviour, public RoomCallbacks {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
