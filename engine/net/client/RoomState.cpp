/*
 * Keeps the client's copy of its room in step with the server. In a room, the Set methods only
 * send requests; the copy changes when the matching Handle method receives the server's message.
 * The Handle methods change the copy first and notify afterwards, and most of them do nothing when
 * there is no room. The local player's name and properties also live in the context, so they can
 * be set before a room is entered and outlast it.
 */
#include "engine/net/client/RoomState.hpp"

namespace engine {

using namespace protocol;

// The room's data stays until HandleLeftRoom; only the state changes here, and only if the request
// was sent.
bool RoomState::LeaveRoom() {
    if (!context_.InRoom()) return false;
    if (!context_.Send(protocol::LeaveRoom{})) return false;
    context_.state = ClientState::Leaving;
    return true;
}

bool RoomState::SetRoomProperties(const Properties& changes) {
    if (!context_.InRoom()) {
        LogError("SetRoomProperties: not in a room");
        return false;
    }
    // Actor 0 means the room itself; HandleProperties reads it the same way.
    return context_.Send(SetProperties{0, context_.EncodeProperties(changes)});
}

bool RoomState::SetExpectedUsers(const std::vector<std::string>& users) {
    if (!context_.InRoom()) return false;
    return context_.Send(protocol::SetExpectedUsers{users});
}

bool RoomState::SetOptions(const SetRoomOptions& options) {
    if (!context_.IsMasterClient()) return false;
    return context_.Send(options);
}

// The fields form pairs of a flag, which says whether to change an option, and its new value.
// SetRoomMaxPlayers(4) sets only the last flag and the value 4, leaving open and visible
// untouched.
bool RoomState::SetRoomOpen(bool open) {
    return SetOptions(SetRoomOptions{true, open, false, false, false, 0});
}

bool RoomState::SetRoomVisible(bool visible) {
    return SetOptions(SetRoomOptions{false, false, true, visible, false, 0});
}

bool RoomState::SetRoomMaxPlayers(uint8_t maxPlayers) {
    return SetOptions(SetRoomOptions{false, false, false, false, true, maxPlayers});
}

// In a room this refers to the entry in the player list. Otherwise it fills offlinePlayer_ afresh
// on each call, so a reference kept from an earlier call shows the newer values.
const RoomPlayer& RoomState::localPlayer(const std::string& userId) const {
    if (const RoomPlayer* player = context_.FindPlayer(context_.localActor)) return *player;
    offlinePlayer_.isLocal = true;
    // Without a room the local player counts as its own master.
    offlinePlayer_.isMasterClient = true;
    offlinePlayer_.nickName = context_.nickName;
    offlinePlayer_.userId = userId;
    offlinePlayer_.customProperties = context_.localProperties;
    return offlinePlayer_;
}

// The name is kept even without a connection, since the request to enter a room carries it.
void RoomState::SetNickName(const std::string& nickName) {
    context_.nickName = nickName;
    if (context_.connection && context_.IsConnected()) context_.Send(protocol::SetNickName{nickName});
}

bool RoomState::SetLocalPlayerProperties(const Properties& changes) {
    if (!context_.InRoom()) {
        // Outside a room the changes are merged directly and a null value removes its key. The
        // result goes along with the next request to enter a room.
        for (const auto& [key, value] : changes) {
            if (value.IsNull())
                context_.localProperties.erase(key);
            else
                context_.localProperties[key] = value;
        }
        return true;
    }
    // localProperties is left alone here; HandleProperties updates it when the change comes back
    // for this actor.
    return context_.Send(SetProperties{context_.localActor, context_.EncodeProperties(changes)});
}

// Builds the room aside and then moves it into the context, replacing any earlier one. It notifies
// nobody; that is left to the caller.
void RoomState::HandleJoinedRoom(const JoinedRoom& joined) {
    Room room;
    room.name_ = joined.name;
    room.lobby_ = joined.lobby;
    room.maxPlayers_ = joined.settings.maxPlayers;
    room.open_ = joined.settings.open;
    room.visible_ = joined.settings.visible;
    room.publishUserIds_ = joined.settings.publishUserIds;
    room.lobbyKeys_ = joined.settings.lobbyKeys;
    room.properties_ = context_.DecodeProperties(joined.settings.properties);
    room.expectedUsers_ = joined.expectedUsers;
    room.masterActor_ = joined.masterActor;
    context_.localActor = joined.localActor;
    context_.room = std::move(room);
    // The room and localActor must be set by now, because MakePlayer compares each player with
    // them to set isMasterClient and isLocal.
    for (const auto& state : joined.players) context_.room->players_[state.actor] = MakePlayer(state);
    RefreshMasterFlags();
    // The server's version of the local properties replaces the client's own, so both agree from
    // the start.
    if (const auto it = context_.room->players_.find(context_.localActor);
        it != context_.room->players_.end())
        context_.localProperties = it->second.customProperties;
    context_.state = ClientState::Joined;
}

void RoomState::HandleLeftRoom() {
    // Room and state are reset before the callbacks, so listeners no longer see the old room.
    // OnConnectedToMaster follows because the client is back where room requests are possible.
    Reset();
    context_.state = ClientState::ConnectedToMaster;
    context_.Notify([](RoomCallbacks& c) { c.OnLeftRoom(); });
    context_.Notify([](RoomCallbacks& c) { c.OnConnectedToMaster(); });
}

void RoomState::Reset() {
    context_.room.reset();
    context_.localActor = 0;
}

void RoomState::HandlePlayerEntered(const PlayerEntered& entered) {
    if (!context_.room) return;
    RoomPlayer player = MakePlayer(entered.player);
    const int32_t actor = player.actorNumber;
    auto& players = context_.room->players_;
    players[actor] = std::move(player);
    // Listeners get a copy, so the value they hold stays valid even if a callback changes the
    // player list.
    const RoomPlayer copy = players[actor];
    context_.Notify([&](RoomCallbacks& c) { c.OnPlayerEnteredRoom(copy); });
}

void RoomState::HandlePlayerLeft(int32_t actor) {
    if (!context_.room) return;
    auto& players = context_.room->players_;
    const auto it = players.find(actor);
    if (it == players.end()) return;
    // Copied before erasing, because listeners are told about a player who is no longer in the
    // room's list.
    const RoomPlayer gone = it->second;
    players.erase(it);
    context_.Notify([&](RoomCallbacks& c) { c.OnPlayerLeftRoom(gone); });
}

void RoomState::HandleMasterChanged(int32_t actor) {
    if (!context_.room) return;
    // Stored even if that actor is not in the player list; in that case only the callback is left
    // out.
    context_.room->masterActor_ = actor;
    RefreshMasterFlags();
    const RoomPlayer* master = context_.room->masterClient();
    if (!master) return;
    const RoomPlayer copy = *master;
    context_.Notify([&](RoomCallbacks& c) { c.OnMasterClientSwitched(copy); });
}

void RoomState::HandleProperties(const PropertiesChanged& changed) {
    if (!context_.room) return;
    const Properties values = context_.DecodeProperties(changed.properties);
    // A null value removes its key and other values overwrite. Merging {a: null, c: 3} into {a: 1,
    // b: 2} gives {b: 2, c: 3}. Listeners receive the changes themselves, nulls included, so they
    // can tell what was removed.
    auto merge = [&](Properties& target) {
        for (const auto& [key, value] : values) {
            if (value.IsNull())
                target.erase(key);
            else
                target[key] = value;
        }
    };
    if (changed.actor == 0) {
        merge(context_.room->properties_);
        return context_.Notify([&](RoomCallbacks& c) { c.OnRoomPropertiesUpdate(values); });
    }
    const auto it = context_.room->players_.find(changed.actor);
    if (it == context_.room->players_.end()) return;
    merge(it->second.customProperties);
    // Keeps the context's copy equal to the player's entry, so the properties survive leaving the
    // room.
    if (changed.actor == context_.localActor) context_.localProperties = it->second.customProperties;
    const RoomPlayer copy = it->second;
    context_.Notify([&](RoomCallbacks& c) { c.OnPlayerPropertiesUpdate(copy, values); });
}

void RoomState::HandleNickNameChanged(const NickNameChanged& changed) {
    if (!context_.room) return;
    if (auto it = context_.room->players_.find(changed.actor); it != context_.room->players_.end())
        it->second.nickName = changed.nickName;
}

void RoomState::HandleRoomOptions(const RoomOptionsChanged& changed) {
    if (!context_.room) return;
    context_.room->open_ = changed.open;
    context_.room->visible_ = changed.visible;
    context_.room->maxPlayers_ = changed.maxPlayers;
}

void RoomState::HandleExpectedUsers(const ExpectedUsersChanged& changed) {
    if (context_.room) context_.room->expectedUsers_ = changed.users;
}

// Without a room isMasterClient is false, so the room has to be in place before players are made.
RoomPlayer RoomState::MakePlayer(const PlayerState& state) const {
    RoomPlayer player;
    player.actorNumber = state.actor;
    player.userId = state.userId;
    player.nickName = state.nickName;
    player.isLocal = state.actor == context_.localActor;
    player.customProperties = context_.DecodeProperties(state.properties);
    player.isMasterClient = context_.room && context_.room->masterActor_ == state.actor;
    return player;
}

// Recomputes the flags of every player, so the old master loses its flag in the same pass that
// sets the new one. Needs a room.
void RoomState::RefreshMasterFlags() {
    for (auto& [actor, player] : context_.room->players_) {
        player.isMasterClient = actor == context_.room->masterActor_;
        player.isLocal = actor == context_.localActor;
    }
}

}  // namespace engine
