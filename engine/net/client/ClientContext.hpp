#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/net/Connection.hpp"
#include "engine/net/CustomTypes.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/Protocol.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/net/client/ClientTypes.hpp"

namespace engine {

// What every part of the room client shares: the link's state, the open connection, the room
// entered, the custom types and the callback targets.
struct ClientContext {
    ClientState state = ClientState::Disconnected;
    std::unique_ptr<Connection> connection;
    CustomTypeRegistry customTypes;
    std::vector<RoomCallbacks*> callbackTargets;
    std::optional<Room> room;
    int32_t localActor = 0;
    // The local player's nick name and properties, published at each join.
    std::string nickName;
    Properties localProperties;

    bool IsConnected() const { return state >= ClientState::ConnectedToMaster; }
    bool IsConnectedAndReady() const {
        return state == ClientState::ConnectedToMaster || state == ClientState::JoinedLobby;
    }
    bool InRoom() const { return state == ClientState::Joined && room.has_value(); }
    bool IsMasterClient() const;
    const RoomPlayer* FindPlayer(int32_t actor) const;
    MessageInfo MakeInfo(int32_t sender, int32_t serverTime, NetworkView* view) const;

    Properties DecodeProperties(const protocol::RawProperties& raw) const;
    protocol::RawProperties EncodeProperties(const Properties& properties) const;

    // Encodes and sends one message; false (logged) without a connection or over the size limit.
    template <class M>
    bool Send(const M& message, Delivery delivery = Delivery::Reliable) {
        return SendEncoded(protocol::Encode(message), delivery);
    }
    bool SendEncoded(Bytes bytes, Delivery delivery);

    // Calls every target; targets removed during the calls are skipped.
    template <class F>
    void Notify(F&& call) {
        const auto targets = callbackTargets;
        for (RoomCallbacks* target : targets)
            if (std::find(callbackTargets.begin(), callbackTargets.end(), target) != callbackTargets.end())
                call(*target);
    }
};

}  // namespace engine
