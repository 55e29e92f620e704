/*
 * Sends the lobby, room-entry and friends requests and turns the server's answers into state
 * changes and callbacks. Room requests all pass through Enter, which fills in the player's data
 * and moves the shared context to Joining. The Handle methods take the answers: they update lobby_
 * or the state first and notify afterwards, so callbacks see the new state. A true result means
 * only that the request was sent; the outcome arrives later through RoomCallbacks.
 */
#include "engine/net/client/LobbyClient.hpp"

namespace engine {
namespace {

using namespace protocol;

// The properties come in already encoded, because encoding needs the client context and this free
// function has none.
RoomSettings ToSettings(const RoomOptions& options, const RawProperties& properties) {
    return RoomSettings{options.maxPlayers,
                        options.isOpen,
                        options.isVisible,
                        options.publishUserId,
                        options.customRoomPropertiesForLobby,
                        properties};
}

}  // namespace

bool LobbyClient::JoinLobby(const std::string& lobby) {
    if (!context_.IsConnectedAndReady()) return false;
    if (!context_.connection) {
        LogError("JoinLobby: not connected");
        return false;
    }
    context_.state = ClientState::JoiningLobby;
    // lobby_ is not set here; it takes the name the server reports in HandleJoinedLobby.
    return context_.Send(protocol::JoinLobby{lobby});
}

// The state and lobby_ stay as they are until HandleLeftLobby takes the server's answer.
bool LobbyClient::LeaveLobby() {
    if (context_.state != ClientState::JoinedLobby) return false;
    return context_.Send(protocol::LeaveLobby{});
}

// Takes the request by value, so the callers hand over their copy and the shared fields are
// completed here, just before sending.
bool LobbyClient::Enter(EnterRoom request) {
    if (!context_.IsConnectedAndReady()) {
        LogError("A room operation needs a connection to the master server and no room (state " +
                 std::string(ToString(context_.state)) + ")");
        return false;
    }
    // Only a random join may go without a name, since there the server picks the room.
    if (request.mode != EnterMode::JoinRandom && request.name.empty()) {
        LogError("A room needs a name");
        return false;
    }
    // A request without a lobby uses the current one: creating a room while lobby_ is "ranked"
    // sends "ranked". A plain join is left empty, as it finds its room by name.
    if (request.lobby.empty() && request.mode != EnterMode::Join) request.lobby = lobby_;
    request.playerProperties = context_.EncodeProperties(context_.localProperties);
    request.nickName = context_.nickName;
    // The state changes only once the request is sent, so a failed send leaves the client where it
    // was, with nothing to undo.
    if (!context_.Send(request)) return false;
    // HandleEnterFailed returns to this state, so it must be saved before Joining overwrites it.
    stateBeforeJoin_ = context_.state;
    context_.state = ClientState::Joining;
    return true;
}

bool LobbyClient::CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby,
                             const std::vector<std::string>& expectedUsers) {
    EnterRoom request;
    request.mode = EnterMode::Create;
    request.name = name;
    request.lobby = lobby;
    request.settings = ToSettings(options, context_.EncodeProperties(options.customRoomProperties));
    request.expectedUsers = expectedUsers;
    return Enter(std::move(request));
}

bool LobbyClient::JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers) {
    EnterRoom request;
    request.mode = EnterMode::Join;
    request.name = name;
    request.expectedUsers = expectedUsers;
    return Enter(std::move(request));
}

bool LobbyClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                                   const std::string& lobby, const std::vector<std::string>& expectedUsers) {
    EnterRoom request;
    request.mode = EnterMode::JoinOrCreate;
    request.name = name;
    request.lobby = lobby;
    // The settings go along even though the room may already exist, because the client cannot know
    // whether the server will have to create it.
    request.settings = ToSettings(options, context_.EncodeProperties(options.customRoomProperties));
    request.expectedUsers = expectedUsers;
    return Enter(std::move(request));
}

// Leaves the name empty and sends filters in place of settings, so a failed match creates no room
// but ends in OnJoinRandomFailed.
bool LobbyClient::JoinRandomRoom(const RandomJoinRequest& random) {
    EnterRoom request;
    request.mode = EnterMode::JoinRandom;
    request.lobby = random.lobby;
    request.expectedProperties = context_.EncodeProperties(random.expectedProperties);
    request.expectedMaxPlayers = random.expectedMaxPlayers;
    request.expectedUsers = random.expectedUsers;
    return Enter(std::move(request));
}

bool LobbyClient::FindFriends(const std::vector<std::string>& userIds) {
    if (!context_.IsConnectedAndReady() || userIds.empty() || userIds.size() > kMaxFriendsPerLookup) {
        LogError("FindFriends: takes 1 to 512 ids while connected to the master server or in a lobby");
        return false;
    }
    return context_.Send(protocol::FindFriends{userIds});
}

void LobbyClient::HandleJoinedLobby(const protocol::JoinedLobby& joined) {
    lobby_ = joined.lobby;
    context_.state = ClientState::JoinedLobby;
    context_.Notify([](RoomCallbacks& c) { c.OnJoinedLobby(); });
}

// Only JoinedLobby falls back to ConnectedToMaster. If a room request has already moved the state
// to Joining, that state is kept and only the lobby name is cleared.
void LobbyClient::HandleLeftLobby() {
    lobby_.clear();
    if (context_.state == ClientState::JoinedLobby) context_.state = ClientState::ConnectedToMaster;
    context_.Notify([](RoomCallbacks& c) { c.OnLeftLobby(); });
}

// Passes on just the entries of this message and stores none, so a listener that wants the full
// list must merge them itself and drop those marked removed.
void LobbyClient::HandleRoomList(const RoomList& list) {
    std::vector<RoomInfo> rooms;
    for (const auto& entry : list.rooms)
        rooms.push_back(RoomInfo{entry.name, entry.removed, entry.playerCount, entry.maxPlayers, entry.open,
                                 context_.DecodeProperties(entry.properties)});
    context_.Notify([&](RoomCallbacks& c) { c.OnRoomListUpdate(rooms); });
}

void LobbyClient::HandleEnterFailed(const EnterFailed& failed) {
    // Restored before the callback, so a listener sees the earlier state and can send another
    // request at once. A join begun in JoinedLobby goes back to JoinedLobby.
    context_.state = stateBeforeJoin_;
    switch (failed.mode) {
        case EnterMode::Create:
            return context_.Notify(
                [&](RoomCallbacks& c) { c.OnCreateRoomFailed(failed.code, failed.message); });
        case EnterMode::JoinRandom:
            return context_.Notify(
                [&](RoomCallbacks& c) { c.OnJoinRandomFailed(failed.code, failed.message); });
        case EnterMode::Join:
        case EnterMode::JoinOrCreate:
            return context_.Notify(
                [&](RoomCallbacks& c) { c.OnJoinRoomFailed(failed.code, failed.message); });
    }
}

// Gathers lists until one arrives with `more` unset. Lists of 200, 200 and 50 entries, the first
// two with `more` set, give one callback with 450 friends.
void LobbyClient::HandleFriends(const FriendList& list) {
    for (const auto& entry : list.friends)
        friendsArriving_.push_back(FriendInfo{entry.userId, entry.online, entry.room});
    if (list.more) return;
    const std::vector<FriendInfo> friends = std::move(friendsArriving_);
    // Emptied before notifying, so the answer to the next lookup starts from an empty list.
    friendsArriving_.clear();
    context_.Notify([&](RoomCallbacks& c) { c.OnFriendListUpdate(friends); });
}

}  // namespace engine
