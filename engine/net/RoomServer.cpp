/*
 * Runs the rooms of a relay server: connections, messages and disconnects are reported to it, and
 * answers leave through output_. OnReceive checks the peer's state and rate, reads the op and
 * hands the message to Dispatch, which answers it or calls a Handle method. A peer stores the name
 * and actor number of its room, and the room's member stores the peer id, so EnterExisting and
 * RemoveFromRoom change both sides together. Until HandleHello has welcomed a peer, only Hello and
 * Ping are accepted from it. Close marks a peer as closing, and its entry stays in peers_ until
 * OnDisconnected.
 */
#include "engine/net/RoomServer.hpp"

#include <algorithm>

namespace engine {
namespace {

using namespace protocol;

// The source of the lines about connections that never said hello, whichever they are.
constexpr const char* kSilentConnections = "silent connections";
// Each dropped message stands for the second up to it; a longer gap ends a flood.
constexpr uint32_t kFloodSecondMs = 1000;

bool WithinName(const std::string& text) {
    return text.size() <= kMaxNameBytes;
}

// Each actor owns a block of kViewIdsPerActor ids, and the division gives the block. With blocks
// of 1000, id 2003 would belong to actor 2 and id 7 to 0, the block HandleStream leaves to the
// master client.
int32_t OwnerOfView(int32_t viewId) {
    return viewId / kViewIdsPerActor;
}

}  // namespace

RoomServer::RoomServer(RoomServerSettings settings, ServerOutput& output)
    : settings_(std::move(settings)), output_(output) {}

// The 32-bit count of milliseconds since started_ wraps to zero after about 49.7 days. A clock in
// the settings replaces it entirely.
uint32_t RoomServer::ServerTime() const {
    if (settings_.clock) return settings_.clock();
    const auto elapsed = std::chrono::steady_clock::now() - started_;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void RoomServer::Log(LogLevel level, const std::string& message) const {
    if (settings_.log) {
        settings_.log(level, message);
        return;
    }
    switch (level) {
        case LogLevel::Info:
            LogInfo(message);
            break;
        case LogLevel::Warning:
            LogWarning(message);
            break;
        case LogLevel::Error:
            LogError(message);
            break;
    }
}

// The admission check runs before the peer is added, so the newcomer is not counted and cannot be
// the one evicted. A refused peer still gets an entry, because Close marks it as closing there and
// OnReceive then ignores whatever it still sends.
void RoomServer::OnConnected(PeerId peer, const std::string& address) {
    const std::string problem = AdmissionProblem(address);
    Peer& state = peers_[peer] = Peer{};
    state.address = address;
    state.connectedAt = ServerTime();
    state.lastRefill = state.connectedAt;
    // Both buckets start full, so a new peer may send a whole burst at once.
    state.messageTokens = settings_.messageBurst;
    state.byteTokens = settings_.byteBurst;
    if (problem.empty()) return;
    Warn("address " + address,
         "Room server refused a connection from " + (address.empty() ? "?" : address) + ": " + problem);
    Close(peer, state, Encode(Closing{problem}));
}

// Returns the reason for a refusal, or an empty string to admit. Closing peers take no place,
// though their entries are still in peers_.
std::string RoomServer::AdmissionProblem(const std::string& address) {
    size_t open = 0;
    size_t fromAddress = 0;
    for (const auto& [id, other] : peers_) {
        if (other.closing) continue;
        ++open;
        // An unknown address is not counted, so peers without one do not use up a shared limit.
        if (!address.empty() && other.address == address) ++fromAddress;
    }
    const bool addressFull = fromAddress >= settings_.maxPerAddress;
    // EvictSilent runs only if the address still has a place; otherwise a newcomer about to be
    // refused anyway would cost another peer its connection.
    if (open >= settings_.maxPeers && (addressFull || !EvictSilent())) return "the server is full";
    if (addressFull) return "too many connections from one address";
    return {};
}

// Makes room by closing the longest connected peer that has not been welcomed. Returns false,
// closing nobody, if there is none or if it has been connected for less than evictSilentAfterMs.
bool RoomServer::EvictSilent() {
    const uint32_t now = ServerTime();
    const auto oldest = std::min_element(peers_.begin(), peers_.end(), [](const auto& a, const auto& b) {
        const bool aSilent = !a.second.welcomed && !a.second.closing;
        const bool bSilent = !b.second.welcomed && !b.second.closing;
        // Silent peers sort before all others, and by connection time among themselves.
        if (aSilent != bSilent) return aSilent;
        return a.second.connectedAt < b.second.connectedAt;
    });
    // min_element also yields a welcomed or closing peer when no silent one exists, so the result
    // is tested again; end() means there are no peers at all.
    if (oldest == peers_.end() || oldest->second.welcomed || oldest->second.closing ||
        now - oldest->second.connectedAt < settings_.evictSilentAfterMs)
        return false;
    Note(LogLevel::Info, kSilentConnections,
         "Room server closed peer " + std::to_string(oldest->first) +
             ": the server is full and it said no hello");
    Close(oldest->first, oldest->second,
          Encode(Closing{"the server is full and this connection said no hello"}));
    return true;
}

// Keeps one token bucket for messages and one for bytes. A message passes only if both can pay,
// one token and its size, and a dropped message takes nothing from either. At 30 messages per
// second a pause of 100 ms earns 3 tokens, capped at messageBurst. A message larger than byteBurst
// can never pass.
bool RoomServer::WithinRate(PeerId peer, Peer& state, size_t bytes) {
    const uint32_t now = ServerTime();
    const double elapsed = (now - state.lastRefill) / 1000.0;
    state.lastRefill = now;
    state.messageTokens =
        std::min(settings_.messageBurst, state.messageTokens + elapsed * settings_.maxMessagesPerSecond);
    state.byteTokens =
        std::min(settings_.byteBurst, state.byteTokens + elapsed * settings_.maxBytesPerSecond);
    if (state.messageTokens >= 1.0 && state.byteTokens >= static_cast<double>(bytes)) {
        state.messageTokens -= 1.0;
        state.byteTokens -= static_cast<double>(bytes);
        return true;
    }
    // A flood starts at its first drop and goes on while successive drops are no more than
    // kFloodSecondMs apart. A message let through in between does not end it.
    if (!state.flooding || now - state.lastDrop > kFloodSecondMs) {
        state.flooding = true;
        state.floodStart = now;
    }
    state.lastDrop = now;
    // The first drop already counts as one second. With floodSecondsToDisconnect at 5, a flood
    // that began at 10000 ms ends the connection at the first drop from 14000 ms on, since 4000 +
    // 1000 reaches 5000. A setting of 0 or 1 disconnects at the first drop.
    const uint64_t floodedMs = uint64_t{now - state.floodStart} + kFloodSecondMs;
    if (floodedMs >= uint64_t{settings_.floodSecondsToDisconnect} * kFloodSecondMs) {
        Log(LogLevel::Warning,
            "Room server disconnected peer " + std::to_string(peer) + ": it kept flooding");
        Close(peer, state, Encode(Closing{"too many messages for too long"}));
        return false;
    }
    WarnAbout(peer,
              "Room server dropped a message from peer " + std::to_string(peer) + " over its rate limit");
    return false;
}

// The key under which warnings_ gathers a peer's lines. OnDisconnected has to pass the same key to
// Forget, so both build it here.
std::string RoomServer::PeerSource(PeerId peer) {
    return "peer " + std::to_string(peer);
}

void RoomServer::WarnAbout(PeerId peer, const std::string& message) {
    Warn(PeerSource(peer), message);
}

void RoomServer::Warn(const std::string& source, const std::string& message) {
    Note(LogLevel::Warning, source, message);
}

// A line passes through warnings_, which may hold it back; only an admitted one reaches Log.
// Callers that use Log directly skip this limit.
void RoomServer::Note(LogLevel level, const std::string& source, const std::string& message) {
    if (const auto line = warnings_.Admit(source, message, ServerTime())) Log(level, *line);
}

void RoomServer::OnSendQueueFull(PeerId peer) {
    const auto it = peers_.find(peer);
    // A peer already closing is passed over, so it is not logged or closed twice.
    if (it == peers_.end() || it->second.closing) return;
    Log(LogLevel::Warning, "Room server disconnected peer " + std::to_string(peer) + ": it cannot keep up");
    Close(peer, it->second, Encode(Closing{"the connection cannot keep up with the room"}));
}

// Closes peers that have connected but not been welcomed within handshakeTimeoutMs. That includes
// a peer whose sign-in HandleHello turned down, since it stays connected without being welcomed.
void RoomServer::Tick() {
    const uint32_t now = ServerTime();
    for (auto& [peer, state] : peers_) {
        if (state.welcomed || state.closing || now - state.connectedAt < settings_.handshakeTimeoutMs)
            continue;
        Note(LogLevel::Info, kSilentConnections,
             "Room server closed peer " + std::to_string(peer) + ": no hello in time");
        // Close marks the entry and does not erase it from peers_, so the loop can go on.
        Close(peer, state,
              Encode(Closing{"no hello within " + std::to_string(settings_.handshakeTimeoutMs) + " ms"}));
    }
}

void RoomServer::OnDisconnected(PeerId peer) {
    const auto it = peers_.find(peer);
    if (it == peers_.end()) return;
    // This is the last chance to report how many lines were held back, as the peer's entry goes
    // away below.
    if (const uint64_t held = warnings_.Forget(PeerSource(peer)); held > 0)
        Log(LogLevel::Info, "Room server held back " + std::to_string(held) + " lines about peer " +
                                std::to_string(peer) + ", which has gone");
    // Does nothing if Close has already taken the peer out of its room. It has to come before the
    // erase, as it reads the peer's room and actor number.
    RemoveFromRoom(it->second);
    peers_.erase(it);
}

void RoomServer::OnReceive(PeerId peer, std::span<const uint8_t> message) {
    const auto it = peers_.find(peer);
    if (it == peers_.end() || it->second.closing) return;
    // The rate check comes before any decoding, so a message over the limit costs no parsing and
    // gets no direct answer. The check may also have closed the peer, so nothing more is done with
    // it.
    if (!WithinRate(peer, it->second, message.size())) return;
    try {
        const Op op = ReadOp(message);
        // Ping passes without a hello, since RegionPicker measures with a Ping alone and never
        // sends a hello.
        if (!it->second.welcomed && op != Op::Hello && op != Op::Ping) {
            Refuse(peer, op, "not connected yet");
            return;
        }
        Dispatch(peer, it->second, op, message);
    } catch (const WireError& error) {
        // One bad message costs only itself; the peer stays connected.
        WarnAbout(peer, "Room server dropped a malformed message from peer " + std::to_string(peer) + ": " +
                            error.what());
    }
}

void RoomServer::Dispatch(PeerId peer, Peer& state, Op op, std::span<const uint8_t> message) {
    ServerRoom* room = nullptr;
    // A non-empty state.room must name an entry of rooms_, or at throws. RemoveFromRoom keeps to
    // this by clearing the name before it erases an emptied room.
    if (!state.room.empty()) room = &rooms_.at(state.room);
    // Sends the refusal itself, so a case only has to return when this yields false.
    auto needsRoom = [&] {
        if (!room) Refuse(peer, op, "not in a room");
        return room != nullptr;
    };
    switch (op) {
        case Op::Hello: {
            // The version is read on its own before Decode<Hello>, so a client of another version
            // is told about it without its whole hello being decoded.
            const uint32_t version = HelloVersion(message);
            if (version != kProtocolVersion) {
                Note(LogLevel::Info, PeerSource(peer),
                     "Room server refused peer " + std::to_string(peer) + ": room protocol version " +
                         std::to_string(version));
                return Close(peer, state,
                             Encode(AuthFailed{"this client speaks room protocol version " +
                                               std::to_string(version) + ", the server version " +
                                               std::to_string(kProtocolVersion) + "; update the game"}));
            }
            HandleHello(peer, state, Decode<Hello>(message));
            return;
        }
        case Op::Ping:
            Send(peer, Pong{Decode<Ping>(message).clientTime, ServerTime()});
            return;
        case Op::JoinLobby: {
            auto join = Decode<JoinLobby>(message);
            if (room || !WithinName(join.lobby)) return Refuse(peer, op, "cannot join a lobby now");
            // From here on Relist sends this peer the changes of rooms in this lobby; the list
            // built below is the starting point.
            state.inLobby = true;
            state.lobby = join.lobby;
            Send(peer, JoinedLobby{join.lobby});
            std::vector<RoomListEntry> listed;
            for (const auto& [name, candidate] : rooms_)
                if (candidate.lobby == join.lobby && candidate.settings.visible)
                    listed.push_back(candidate.ListEntry(false));
            for (auto& run : PackItems(listed)) Send(peer, RoomList{std::move(run)});
            return;
        }
        case Op::LeaveLobby:
            // The value is not needed, but a WireError from a malformed body leaves here before
            // anything changes.
            Decode<LeaveLobby>(message);
            if (!state.inLobby) return Refuse(peer, op, "not in a lobby");
            state.inLobby = false;
            Send(peer, LeftLobby{});
            return;
        case Op::EnterRoom:
            HandleEnter(peer, state, Decode<EnterRoom>(message));
            return;
        case Op::LeaveRoom:
            Decode<LeaveRoom>(message);
            if (!needsRoom()) return;
            RemoveFromRoom(state);
            Send(peer, LeftRoom{});
            return;
        case Op::SetProperties: {
            auto set = Decode<SetProperties>(message);
            if (needsRoom()) HandleSetProperties(peer, state, *room, set);
            return;
        }
        case Op::SetNickName: {
            auto set = Decode<SetNickName>(message);
            if (!WithinName(set.nickName)) return Refuse(peer, op, "nick name too long");
            state.nickName = set.nickName;
            if (room) {
                // The name is held twice: by the peer for rooms it enters later, and by the member
                // for players who join this one.
                room->members.at(state.actor).state.nickName = set.nickName;
                Broadcast(*room, NickNameChanged{state.actor, set.nickName});
            }
            return;
        }
        case Op::SetRoomOptions: {
            auto set = Decode<SetRoomOptions>(message);
            if (needsRoom()) HandleRoomOptions(peer, state, *room, set);
            return;
        }
        case Op::SetExpectedUsers: {
            auto set = Decode<SetExpectedUsers>(message);
            if (!needsRoom()) return;
            if (set.users.size() > kMaxExpectedUsers) return Refuse(peer, op, "too many expected users");
            room->expectedUsers = set.users;
            Broadcast(*room, ExpectedUsersChanged{set.users});
            return;
        }
        case Op::Rpc: {
            auto rpc = Decode<Rpc>(message);
            if (needsRoom()) HandleRpc(peer, state, *room, std::move(rpc));
            return;
        }
        case Op::RaiseEvent: {
            auto raise = Decode<RaiseEvent>(message);
            if (!needsRoom()) return;
            if (raise.code > kMaxUserEventCode) return Refuse(peer, op, "reserved event code");
            // The sender's actor number and the time come from the server, not from the client's
            // message, so receivers do not depend on what the sender claims.
            const Bytes call = Encode(EventCall{state.actor, static_cast<int32_t>(ServerTime()), raise.code,
                                                std::move(raise.payload)});
            if (!FitsRelay(peer, op, call)) return;
            Broadcast(*room, call);
            return;
        }
        case Op::Stream: {
            auto stream = Decode<Stream>(message);
            if (needsRoom()) HandleStream(peer, state, *room, std::move(stream));
            return;
        }
        case Op::Instantiate: {
            auto instantiate = Decode<Instantiate>(message);
            if (needsRoom()) HandleInstantiate(peer, state, *room, std::move(instantiate.record));
            return;
        }
        case Op::Destroy: {
            auto destroy = Decode<Destroy>(message);
            if (needsRoom()) HandleDestroy(peer, state, *room, destroy.instantiationId);
            return;
        }
        case Op::DestroyAll:
            Decode<DestroyAll>(message);
            if (!needsRoom()) return;
            if (room->masterActor != state.actor)
                return Refuse(peer, op, "only the master client may do this");
            // Clearing the objects also keeps them out of what SendJoined gives to later joiners.
            room->objects.clear();
            Broadcast(*room, DestroyedAll{}, state.actor);
            return;
        case Op::FindFriends:
            HandleFindFriends(peer, state, Decode<FindFriends>(message));
            return;
        default:
            // OnReceive catches this and logs it as a malformed message.
            throw WireError("message op " + std::to_string(static_cast<int>(op)) + " is not for the server");
    }
}

// A failed sign-in leaves the peer connected but not welcomed, so it may send another hello until
// Tick or EvictSilent closes it.
void RoomServer::HandleHello(PeerId peer, Peer& state, const Hello& hello) {
    if (state.welcomed) return Refuse(peer, Op::Hello, "already connected");
    if (hello.userId.size() > kMaxUserIdBytes || !WithinName(hello.nickName))
        return Send(peer, AuthFailed{"user id or nick name too long"});
    AuthAnswer answer;
    if (settings_.verifier)
        answer = settings_.verifier(AuthRequest{hello.authType, hello.userId, hello.authParameters,
                                                hello.appId, hello.appVersion, hello.platform});
    if (!answer.accepted) {
        Note(LogLevel::Info, PeerSource(peer),
             "Room server refused peer " + std::to_string(peer) + ": " + answer.message);
        return Send(peer, AuthFailed{answer.message});
    }
    // The verifier's id wins over the one the client claims; an id is generated only if both are
    // empty.
    const std::string userId = !answer.userId.empty()  ? answer.userId
                               : !hello.userId.empty() ? hello.userId
                                                       : GenerateUserId();
    // Closing peers are skipped so that a player can reconnect while its old connection is still
    // going down. The peer itself is not welcomed yet, so it cannot match its own entry.
    const bool taken = std::any_of(peers_.begin(), peers_.end(), [&](const auto& entry) {
        return entry.second.welcomed && !entry.second.closing && entry.second.userId == userId;
    });
    if (taken) {
        Note(LogLevel::Info, PeerSource(peer),
             "Room server refused peer " + std::to_string(peer) + ": its user id is connected");
        return Send(peer, AuthFailed{"this user id is already connected"});
    }
    state.welcomed = true;
    state.userId = userId;
    state.nickName = hello.nickName;
    Send(peer, Welcome{state.userId, settings_.region, ServerTime(), answer.data});
}

// The counter keeps ids apart when several are made within one millisecond: at 1500 ms, with the
// counter moving to 7, the id is "user-1500-7".
std::string RoomServer::GenerateUserId() {
    return "user-" + std::to_string(ServerTime()) + "-" + std::to_string(++nextGeneratedUser_);
}

// No room is created until the request has passed its checks. A random join picks a room by its
// properties; otherwise the name decides: an existing room is joined unless the mode is Create,
// and a missing one is made unless the mode is Join.
void RoomServer::HandleEnter(PeerId peer, Peer& state, EnterRoom request) {
    auto fail = [&](EnterError code, const std::string& text) {
        Send(peer, EnterFailed{request.mode, static_cast<int16_t>(code), text});
    };
    if (!state.room.empty()) return fail(EnterError::InvalidRequest, "Already in a room");
    const bool random = request.mode == EnterMode::JoinRandom;
    if (!random && request.name.empty()) return fail(EnterError::InvalidRequest, "A room needs a name");
    if (!WithinName(request.name) || !WithinName(request.lobby) ||
        request.expectedUsers.size() > kMaxExpectedUsers ||
        EncodedSize(request.settings.properties) > kMaxPropertyTableBytes ||
        EncodedSize(request.playerProperties) > kMaxPropertyTableBytes || !WithinName(request.nickName))
        return fail(EnterError::InvalidRequest, "Request over the limits");
    // The name is kept even if entering fails further down.
    if (!request.nickName.empty()) state.nickName = request.nickName;

    if (random) {
        ServerRoom* room = FindRandomRoom(request, state.userId);
        if (!room) return fail(EnterError::NoMatchFound, "No match found");
        return EnterExisting(peer, state, *room, request, false);
    }
    const auto existing = rooms_.find(request.name);
    if (existing != rooms_.end()) {
        if (request.mode == EnterMode::Create)
            return fail(EnterError::RoomExists, "A room with that name exists");
        ServerRoom& room = existing->second;
        if (!room.settings.open) return fail(EnterError::RoomClosed, "The room is closed");
        if (!room.HasPlaceFor(state.userId, request.expectedUsers))
            return fail(EnterError::RoomFull, "The room is full or its places are reserved");
        if (!room.CanExpect(request.expectedUsers))
            return fail(EnterError::InvalidRequest, "Too many expected users");
        return EnterExisting(peer, state, room, request, false);
    }
    if (request.mode == EnterMode::Join) return fail(EnterError::RoomNotFound, "No room with that name");

    ServerRoom room;
    room.name = request.name;
    room.lobby = request.lobby;
    room.settings = std::move(request.settings);
    room.createdOrder = ++nextRoomOrder_;
    auto [it, inserted] = rooms_.emplace(room.name, std::move(room));
    // The new room has no members yet. EnterExisting makes this peer its first member and master
    // client, or erases the room again if its settings are too large to send.
    EnterExisting(peer, state, it->second, request, true);
}

// Returns null when no room passes every test. An expectedMaxPlayers of 0 accepts any limit;
// otherwise the limits must be equal, not merely large enough.
ServerRoom* RoomServer::FindRandomRoom(const EnterRoom& request, const std::string& userId) {
    ServerRoom* best = nullptr;
    for (auto& [name, room] : rooms_) {
        if (room.lobby != request.lobby || !room.settings.visible || !room.settings.open) continue;
        if (request.expectedMaxPlayers != 0 && room.settings.maxPlayers != request.expectedMaxPlayers)
            continue;
        if (!room.MatchesLobbyProperties(request.expectedProperties)) continue;
        if (!room.HasPlaceFor(userId, request.expectedUsers) || !room.CanExpect(request.expectedUsers))
            continue;
        // The fullest room first; the older one of two as full.
        if (!best || room.members.size() > best->members.size() ||
            (room.members.size() == best->members.size() && room.createdOrder < best->createdOrder))
            best = &room;
    }
    return best;
}

// Puts the peer into a room that HandleEnter has already found fit to enter. The size test comes
// first, while neither the room nor the peer has been changed, so a failure there has no
// membership to undo.
void RoomServer::EnterExisting(PeerId peer, Peer& state, ServerRoom& room, EnterRoom& request, bool created) {
    const int32_t actor = room.nextActor;
    JoinedRoom joined;
    joined.created = created;
    joined.name = room.name;
    joined.lobby = room.lobby;
    joined.settings = room.settings;
    joined.expectedUsers = room.expectedUsers;
    // Every requested user is appended, duplicates included, for the size test below; SendJoined
    // later puts the room's own list in its place.
    joined.expectedUsers.insert(joined.expectedUsers.end(), request.expectedUsers.begin(),
                                request.expectedUsers.end());
    joined.localActor = actor;
    joined.masterActor = room.members.empty() ? actor : room.masterActor;
    // Players and objects are not in joined yet, as they can follow in parts, but the settings
    // have to fit into one message.
    if (Encode(joined).size() > kMaxMessageBytes) {
        // Copied because erasing the entry destroys room, and room.name with it. The room is empty
        // here only if it was just created, as RemoveFromRoom erases a room along with its last
        // member.
        const std::string name = room.name;
        Log(LogLevel::Error, "Room server: the settings of room '" + name +
                                 "' are too large to send to peer " + std::to_string(peer));
        if (room.members.empty()) rooms_.erase(name);
        // state.room is still empty, so RemoveFromRoom inside Close returns at once and does not
        // look up the erased room.
        return Close(peer, state, Encode(Closing{"the room is too large to join"}));
    }

    state.inLobby = false;
    state.room = room.name;
    // nextActor only goes up here, so a number is not given out again after its player leaves.
    state.actor = room.nextActor++;
    ServerRoom::Member member{peer, PlayerState{state.actor, state.userId, state.nickName, {}}};
    MergeProperties(member.state.properties, request.playerProperties);
    if (room.members.empty()) room.masterActor = state.actor;
    const bool expectedChanged = room.AddExpectedUsers(request.expectedUsers);
    // Sent before the newcomer becomes a member, so only the others get it; the newcomer reads the
    // list in its JoinedRoom.
    if (expectedChanged && !room.members.empty()) Broadcast(room, ExpectedUsersChanged{room.expectedUsers});
    room.members.emplace(state.actor, member);
    SendJoined(peer, room, std::move(joined));

    for (const auto& [actor, other] : room.members) {
        if (actor == state.actor) continue;
        PlayerState visible = member.state;
        if (!room.settings.publishUserIds) visible.userId.clear();
        Send(other.peer, PlayerEntered{visible});
    }
    // inLobby is already false for the newcomer, so this goes only to peers still in the lobby.
    Relist(room, false);
}

// Sends the room as one JoinedRoom followed by as many JoinedRoomPart messages as it takes, first
// with the players who did not fit and then with the objects.
void RoomServer::SendJoined(PeerId peer, const ServerRoom& room, JoinedRoom joined) {
    joined.expectedUsers = room.expectedUsers;
    std::vector<PlayerState> players;
    for (const auto& [actor, other] : room.members) {
        PlayerState visible = other.state;
        // A player always sees its own id; the ids of others are blanked unless the room publishes
        // them.
        if (!room.settings.publishUserIds && actor != joined.localActor) visible.userId.clear();
        players.push_back(std::move(visible));
    }
    std::vector<InstantiationRecord> objects;
    for (const auto& [id, record] : room.objects) objects.push_back(record);
    // The players that fit go with the room; the others and the objects follow in parts.
    size_t roomLeft = kMaxMessageBytes - std::min(kMaxMessageBytes, Encode(joined).size());
    size_t fitting = 0;
    // With 1000 bytes left and players of 400 bytes each, two go with the room, leaving 200, and
    // the loop stops at the third. It does not look for a smaller player further on, so the
    // players keep their order across the messages.
    for (; fitting < players.size(); ++fitting) {
        const size_t size = FieldSize(players[fitting]);
        if (size > roomLeft) break;
        roomLeft -= size;
    }
    joined.players.assign(players.begin(), players.begin() + static_cast<std::ptrdiff_t>(fitting));
    const std::vector<PlayerState> others(players.begin() + static_cast<std::ptrdiff_t>(fitting),
                                          players.end());
    // An empty list skips PackItems, so it adds nothing to the number of parts.
    auto playerRuns = others.empty() ? std::vector<std::vector<PlayerState>>{} : PackItems(others);
    auto objectRuns = objects.empty() ? std::vector<std::vector<InstantiationRecord>>{} : PackItems(objects);
    // This announces how many parts follow, so it has to be set before joined goes out.
    joined.parts = static_cast<uint32_t>(playerRuns.size() + objectRuns.size());
    Send(peer, joined);
    for (auto& run : playerRuns) Send(peer, JoinedRoomPart{std::move(run), {}});
    for (auto& run : objectRuns) Send(peer, JoinedRoomPart{{}, std::move(run)});
}

// Takes the peer out of its room and tells those who stay, or erases the room if nobody does. The
// peer's room and actor number are reset before anything is sent. A second call finds no room and
// returns, so Close and OnDisconnected can both call it.
void RoomServer::RemoveFromRoom(Peer& state) {
    if (state.room.empty()) return;
    ServerRoom& room = rooms_.at(state.room);
    const int32_t leaver = state.actor;
    // Erased first, so that no broadcast below goes to the leaver.
    room.members.erase(leaver);
    state.room.clear();
    state.actor = 0;
    if (room.members.empty()) {
        // The lobby is told while the room still exists, since Relist reads its entry; the erase
        // below ends the life of room.
        Relist(room, true);
        const std::string name = room.name;
        rooms_.erase(name);
        return;
    }
    // The leave and the new master go first, so that the members still hold the leaver's objects
    // when they learn of the switch (a hand-over reads them).
    Broadcast(room, PlayerLeft{leaver});
    if (room.masterActor == leaver) {
        room.masterActor = room.LowestActor();
        Broadcast(room, MasterChanged{room.masterActor});
    }
    // Objects go with their creator, and each one is announced by its own Destroyed message.
    // Objects of other players stay, also when the master client is the one leaving.
    for (auto it = room.objects.begin(); it != room.objects.end();) {
        if (it->second.creator != leaver) {
            ++it;
            continue;
        }
        Broadcast(room, Destroyed{it->first});
        it = room.objects.erase(it);
    }
    Relist(room, false);
}

// An actor of 0 stands for the room's properties, which only the master client may set; any other
// value must be the sender's own number.
void RoomServer::HandleSetProperties(PeerId peer, Peer& state, ServerRoom& room, const SetProperties& set) {
    protocol::RawProperties* target = nullptr;
    if (set.actor == 0) {
        if (room.masterActor != state.actor)
            return Refuse(peer, Op::SetProperties, "only the master client sets room properties");
        target = &room.settings.properties;
    } else if (set.actor == state.actor) {
        target = &room.members.at(state.actor).state.properties;
    } else {
        return Refuse(peer, Op::SetProperties, "a player sets only its own properties");
    }
    if (!MergeProperties(*target, set.properties))
        return Refuse(peer, Op::SetProperties, "properties over the size limit");
    Broadcast(room, PropertiesChanged{set.actor, state.actor, set.properties});
    if (set.actor == 0) {
        // The lobby entry is sent again only if a changed key is among the room's lobbyKeys: with
        // "map" as the one key, a change of "score" stays inside the room.
        const bool listed = std::any_of(set.properties.begin(), set.properties.end(), [&](const auto& entry) {
            return std::find(room.settings.lobbyKeys.begin(), room.settings.lobbyKeys.end(), entry.first) !=
                   room.settings.lobbyKeys.end();
        });
        if (listed) Relist(room, false);
    }
}

void RoomServer::HandleRoomOptions(PeerId peer, Peer& state, ServerRoom& room, const SetRoomOptions& set) {
    if (room.masterActor != state.actor)
        return Refuse(peer, Op::SetRoomOptions, "only the master client may do this");
    const bool wasVisible = room.settings.visible;
    // Only options with their set flag are changed, but the broadcast carries all three as they
    // now stand. Lowering maxPlayers removes nobody who is already in.
    if (set.setOpen) room.settings.open = set.open;
    if (set.setVisible) room.settings.visible = set.visible;
    if (set.setMaxPlayers) room.settings.maxPlayers = set.maxPlayers;
    Broadcast(room, RoomOptionsChanged{room.settings.open, room.settings.visible, room.settings.maxPlayers});
    // Once the room is hidden, Relist(room, false) would return without sending and lobbies would
    // go on showing it, so the change to hidden is sent as a removal.
    if (wasVisible && !room.settings.visible) {
        Relist(room, true);
    } else {
        Relist(room, false);
    }
}

void RoomServer::HandleRpc(PeerId peer, Peer& state, ServerRoom& room, Rpc rpc) {
    if (!WithinName(rpc.method)) return;
    const Bytes call = Encode(RpcCall{state.actor, static_cast<int32_t>(ServerTime()), rpc.viewId, rpc.method,
                                      std::move(rpc.arguments)});
    if (!FitsRelay(peer, Op::Rpc, call)) return;
    switch (rpc.target) {
        case RpcTargetCode::All:
            return Broadcast(room, call);
        case RpcTargetCode::Others:
            return Broadcast(room, call, state.actor);
        case RpcTargetCode::MasterClient:
            // The master client may be the sender itself, which then gets its own call back.
            return output_.Send(room.members.at(room.masterActor).peer, call, Delivery::Reliable);
        case RpcTargetCode::Player:
            // A target that is no longer in the room is passed over without an answer.
            if (const auto it = room.members.find(rpc.targetActor); it != room.members.end())
                output_.Send(it->second.peer, call, Delivery::Reliable);
            return;
    }
}

void RoomServer::HandleStream(PeerId peer, Peer& state, ServerRoom& room, Stream stream) {
    const int32_t owner = OwnerOfView(stream.viewId);
    // The test for a positive id is needed because integer division rounds toward zero: with
    // blocks of 1000, id -5 would give owner 0 and pass for a view of the master client.
    const bool owned =
        stream.viewId > 0 && (owner == state.actor || (owner == 0 && room.masterActor == state.actor));
    if (!owned)
        return Refuse(peer, Op::Stream, "view " + std::to_string(stream.viewId) + " is not the sender's");
    const Bytes update =
        Encode(StreamUpdate{state.actor, stream.sendTime, stream.viewId, std::move(stream.values)});
    if (FitsRelay(peer, Op::Stream, update)) Broadcast(room, update, state.actor, Delivery::Unreliable);
}

// A record is taken only if it has between one and kMaxViewsPerObject ids, its first id is the
// instantiation id and all of them lie in the sender's own block. A multiple of kViewIdsPerActor
// is not allowed: with blocks of 1000, actor 2 may use 2001 to 2999 but not 2000.
void RoomServer::HandleInstantiate(PeerId peer, Peer& state, ServerRoom& room, InstantiationRecord record) {
    const bool idsValid = !record.viewIds.empty() && record.viewIds.size() <= kMaxViewsPerObject &&
                          record.instantiationId == record.viewIds.front() &&
                          std::all_of(record.viewIds.begin(), record.viewIds.end(), [&](int32_t id) {
                              return id > 0 && OwnerOfView(id) == state.actor && id % kViewIdsPerActor != 0;
                          });
    if (!idsValid || !WithinName(record.templateName) || room.objects.count(record.instantiationId) > 0 ||
        room.objects.size() >= kMaxObjectsPerRoom)
        return Refuse(peer, Op::Instantiate, "invalid object ids or too many objects");
    // The server fills in creator and time itself, whatever the client sent; HandleDestroy and
    // RemoveFromRoom decide by this creator.
    record.creator = state.actor;
    record.serverTime = static_cast<int32_t>(ServerTime());
    // Stored as a copy, since the record is moved into the broadcast below; SendJoined gives the
    // stored one to later joiners.
    room.objects[record.instantiationId] = record;
    Broadcast(room, Instantiated{std::move(record)}, state.actor);
}

void RoomServer::HandleDestroy(PeerId peer, Peer& state, ServerRoom& room, int32_t instantiationId) {
    const auto it = room.objects.find(instantiationId);
    // Two requests to destroy one object may cross; the second finds nothing and ends quietly.
    if (it == room.objects.end()) return;
    if (it->second.creator != state.actor && room.masterActor != state.actor)
        return Refuse(peer, Op::Destroy, "only the owner or the master client may destroy an object");
    room.objects.erase(it);
    Broadcast(room, Destroyed{instantiationId}, state.actor);
}

// Answers with one entry for each id asked, in the same order. An id with no welcomed peer stays
// offline and without a room.
void RoomServer::HandleFindFriends(PeerId peer, const Peer& state, const FindFriends& find) {
    if (!state.room.empty() || find.userIds.empty() || find.userIds.size() > kMaxFriendsPerLookup)
        return Refuse(peer, Op::FindFriends, "friends lookups take 1 to 512 ids, outside rooms");
    std::vector<FriendEntry> friends;
    for (const auto& userId : find.userIds) {
        FriendEntry entry{userId, false, {}};
        for (const auto& [id, other] : peers_) {
            if (!other.welcomed || other.userId != userId) continue;
            entry.online = true;
            entry.room = other.room;
            break;
        }
        friends.push_back(std::move(entry));
    }
    auto runs = PackItems(friends);
    // The flag tells whether more runs follow: three runs carry true, true, false.
    for (size_t i = 0; i < runs.size(); ++i) Send(peer, FriendList{std::move(runs[i]), i + 1 < runs.size()});
}

void RoomServer::Refuse(PeerId peer, Op op, const std::string& reason) {
    Send(peer, Refused{op, reason});
}

// A relayed call carries the sender's actor number besides the client's own data, so a message
// just within the limit on arrival can be over it on the way out. Broadcast has no size test of
// its own; testing here lets the sender be refused while the receivers are left alone.
bool RoomServer::FitsRelay(PeerId sender, Op op, const Bytes& relayed) {
    if (relayed.size() <= kMaxMessageBytes) return true;
    Refuse(sender, op, "the message is too large to relay");
    return false;
}

// A message over the limit is not sent at all. The peer is disconnected instead, because it would
// otherwise miss a change without knowing it.
void RoomServer::SendBytes(PeerId peer, Bytes message, Delivery delivery) {
    if (message.size() <= kMaxMessageBytes) return output_.Send(peer, std::move(message), delivery);
    const auto it = peers_.find(peer);
    Log(LogLevel::Error, "Room server: a message of " + std::to_string(message.size()) + " bytes (op " +
                             std::to_string(message.front()) + ") for peer " + std::to_string(peer) +
                             " is over the limit; the peer is disconnected");
    // The peer may be gone or closing by now. Close hands its farewell straight to output_, so it
    // does not come back into this method.
    if (it != peers_.end() && !it->second.closing)
        Close(peer, it->second, Encode(Closing{"a message for this client was over the size limit"}));
}

// Leaves the room first, so the other members learn of it at once, and sends the farewell before
// the disconnect so that the peer can be told why. With closing set, OnReceive ignores the peer
// and the admission count passes over it.
void RoomServer::Close(PeerId peer, Peer& state, const Bytes& farewell) {
    RemoveFromRoom(state);
    output_.Send(peer, farewell, Delivery::Reliable);
    state.closing = true;
    output_.Disconnect(peer);
}

// Collects the receivers first and hands the same encoded bytes to output_ in one call. Peers are
// found through the room's members, so whoever has been erased there gets nothing.
void RoomServer::Broadcast(const ServerRoom& room, const Bytes& message, int32_t exceptActor,
                           Delivery delivery) {
    std::vector<PeerId> targets;
    for (const auto& [actor, member] : room.members)
        if (actor != exceptActor) targets.push_back(member.peer);
    output_.SendToMany(targets, message, delivery);
}

// Sends the room's entry to each peer waiting in the room's lobby. Changes to an invisible room
// are kept back, but a removal goes out whatever the visibility, which HandleRoomOptions relies on
// when a room is hidden.
void RoomServer::Relist(const ServerRoom& room, bool removed) {
    if (!removed && !room.settings.visible) return;
    const Bytes update = Encode(RoomList{{room.ListEntry(removed)}});
    std::vector<PeerId> targets;
    for (const auto& [id, peer] : peers_)
        if (peer.inLobby && peer.lobby == room.lobby) targets.push_back(id);
    output_.SendToMany(targets, update, Delivery::Reliable);
}

}  // namespace engine
