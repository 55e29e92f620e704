#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/ByteStream.hpp"
#include "engine/net/ValueCodec.hpp"

// The messages between room clients and the room server. Each message is one op byte followed by
// its fields in the order of its Fields(); both directions share the field readers and writers.
namespace engine::protocol {

// The layout of every message below; a hello of another version is refused before it is read.
inline constexpr uint32_t kProtocolVersion = 2;

// Bounds of what a peer may send; the server drops a message or refuses an operation beyond them.
inline constexpr size_t kMaxMessageBytes = 64 * 1024;
inline constexpr size_t kMaxPropertyTableBytes = 32 * 1024;
inline constexpr size_t kMaxNameBytes = 256;
inline constexpr size_t kMaxUserIdBytes = 128;
inline constexpr size_t kMaxExpectedUsers = 64;
inline constexpr size_t kMaxFriendsPerLookup = 512;
inline constexpr size_t kMaxViewsPerObject = 64;
inline constexpr size_t kMaxObjectsPerRoom = 10000;
// View ids of objects made over the network are actor × kViewIdsPerActor + a number from 1;
// views placed in scenes have numbers below kViewIdsPerActor and belong to the master.
inline constexpr int32_t kViewIdsPerActor = 100000;
inline constexpr uint8_t kMaxUserEventCode = 199;

enum class Op : uint8_t {
    Hello = 1,
    Welcome,
    AuthFailed,
    Ping,
    Pong,
    JoinLobby,
    JoinedLobby,
    LeaveLobby,
    LeftLobby,
    RoomList,
    EnterRoom,
    JoinedRoom,
    EnterFailed,
    LeaveRoom,
    LeftRoom,
    PlayerEntered,
    PlayerLeft,
    MasterChanged,
    SetProperties,
    PropertiesChanged,
    SetNickName,
    NickNameChanged,
    SetRoomOptions,
    RoomOptionsChanged,
    SetExpectedUsers,
    ExpectedUsersChanged,
    Rpc,
    RpcCall,
    RaiseEvent,
    EventCall,
    Stream,
    StreamUpdate,
    Instantiate,
    Instantiated,
    Destroy,
    Destroyed,
    DestroyAll,
    DestroyedAll,
    FindFriends,
    FriendList,
    Refused,
    Closing,
    JoinedRoomPart,
    Last
};

// Property values stay encoded on the server: key to the bytes of one value.
using RawProperties = std::map<std::string, Bytes>;
using TextMap = std::map<std::string, std::string>;

enum class EnterMode : uint8_t { Create, Join, JoinOrCreate, JoinRandom };
enum class RpcTargetCode : uint8_t { All, Others, MasterClient, Player };

// Why the server refused to enter a room.
enum class EnterError : int16_t {
    RoomExists = 1,
    RoomNotFound = 2,
    RoomFull = 3,
    RoomClosed = 4,
    NoMatchFound = 5,
    InvalidRequest = 6,
    Reserved = 7,
};

struct RoomSettings {
    uint8_t maxPlayers = 0;  // 0: no limit
    bool open = true;
    bool visible = true;
    bool publishUserIds = false;
    std::vector<std::string> lobbyKeys;
    RawProperties properties;
    template <class IO>
    void Fields(IO& io) {
        io(maxPlayers, open, visible, publishUserIds, lobbyKeys, properties);
    }
};

struct PlayerState {
    int32_t actor = 0;
    std::string userId;
    std::string nickName;
    RawProperties properties;
    template <class IO>
    void Fields(IO& io) {
        io(actor, userId, nickName, properties);
    }
};

struct InstantiationRecord {
    int32_t instantiationId = 0;
    int32_t creator = 0;
    std::string templateName;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    uint8_t group = 0;
    std::vector<int32_t> viewIds;
    Bytes data;  // encoded value list
    int32_t serverTime = 0;
    template <class IO>
    void Fields(IO& io) {
        io(instantiationId, creator, templateName, position, rotation, group, viewIds, data, serverTime);
    }
};

struct RoomListEntry {
    std::string name;
    bool removed = false;
    uint8_t playerCount = 0;
    uint8_t maxPlayers = 0;
    bool open = true;
    RawProperties properties;  // the lobby-visible ones
    template <class IO>
    void Fields(IO& io) {
        io(name, removed, playerCount, maxPlayers, open, properties);
    }
};

struct FriendEntry {
    std::string userId;
    bool online = false;
    std::string room;
    template <class IO>
    void Fields(IO& io) {
        io(userId, online, room);
    }
};

// The version comes first so that a server reads it whatever the rest looks like.
struct Hello {
    static constexpr Op op = Op::Hello;
    uint32_t protocolVersion = kProtocolVersion;
    std::string appId, appVersion, platform;
    uint8_t authType = 0;
    std::string userId, authParameters, nickName;
    template <class IO>
    void Fields(IO& io) {
        io(protocolVersion, appId, appVersion, platform, authType, userId, authParameters, nickName);
    }
};
struct Welcome {
    static constexpr Op op = Op::Welcome;
    std::string userId, region;
    uint32_t serverTime = 0;
    TextMap authData;
    template <class IO>
    void Fields(IO& io) {
        io(userId, region, serverTime, authData);
    }
};
struct AuthFailed {
    static constexpr Op op = Op::AuthFailed;
    std::string message;
    template <class IO>
    void Fields(IO& io) {
        io(message);
    }
};
struct Ping {
    static constexpr Op op = Op::Ping;
    uint32_t clientTime = 0;
    template <class IO>
    void Fields(IO& io) {
        io(clientTime);
    }
};
struct Pong {
    static constexpr Op op = Op::Pong;
    uint32_t clientTime = 0, serverTime = 0;
    template <class IO>
    void Fields(IO& io) {
        io(clientTime, serverTime);
    }
};
struct JoinLobby {
    static constexpr Op op = Op::JoinLobby;
    std::string lobby;
    template <class IO>
    void Fields(IO& io) {
        io(lobby);
    }
};
struct JoinedLobby {
    static constexpr Op op = Op::JoinedLobby;
    std::string lobby;
    template <class IO>
    void Fields(IO& io) {
        io(lobby);
    }
};
struct LeaveLobby {
    static constexpr Op op = Op::LeaveLobby;
    template <class IO>
    void Fields(IO&) {}
};
struct LeftLobby {
    static constexpr Op op = Op::LeftLobby;
    template <class IO>
    void Fields(IO&) {}
};
struct RoomList {
    static constexpr Op op = Op::RoomList;
    std::vector<RoomListEntry> rooms;
    template <class IO>
    void Fields(IO& io) {
        io(rooms);
    }
};
struct EnterRoom {
    static constexpr Op op = Op::EnterRoom;
    EnterMode mode = EnterMode::Create;
    std::string name, lobby;
    RoomSettings settings;
    std::vector<std::string> expectedUsers;
    RawProperties expectedProperties;  // random join: lobby properties that must match
    uint8_t expectedMaxPlayers = 0;    // random join: 0 for any
    RawProperties playerProperties;
    std::string nickName;
    template <class IO>
    void Fields(IO& io) {
        io(mode, name, lobby, settings, expectedUsers, expectedProperties, expectedMaxPlayers,
           playerProperties, nickName);
    }
};
struct JoinedRoom {
    static constexpr Op op = Op::JoinedRoom;
    bool created = false;
    std::string name, lobby;
    RoomSettings settings;
    std::vector<std::string> expectedUsers;
    std::vector<PlayerState> players;
    int32_t localActor = 0, masterActor = 0;
    std::vector<InstantiationRecord> objects;
    uint32_t parts = 0;  // JoinedRoomPart messages that follow with more players and objects
    template <class IO>
    void Fields(IO& io) {
        io(created, name, lobby, settings, expectedUsers, players, localActor, masterActor, objects, parts);
    }
};
// Players and objects of a room being joined that did not fit into its JoinedRoom.
struct JoinedRoomPart {
    static constexpr Op op = Op::JoinedRoomPart;
    std::vector<PlayerState> players;
    std::vector<InstantiationRecord> objects;
    template <class IO>
    void Fields(IO& io) {
        io(players, objects);
    }
};
struct EnterFailed {
    static constexpr Op op = Op::EnterFailed;
    EnterMode mode = EnterMode::Create;
    int16_t code = 0;
    std::string message;
    template <class IO>
    void Fields(IO& io) {
        io(mode, code, message);
    }
};
struct LeaveRoom {
    static constexpr Op op = Op::LeaveRoom;
    template <class IO>
    void Fields(IO&) {}
};
struct LeftRoom {
    static constexpr Op op = Op::LeftRoom;
    template <class IO>
    void Fields(IO&) {}
};
struct PlayerEntered {
    static constexpr Op op = Op::PlayerEntered;
    PlayerState player;
    template <class IO>
    void Fields(IO& io) {
        io(player);
    }
};
struct PlayerLeft {
    static constexpr Op op = Op::PlayerLeft;
    int32_t actor = 0;
    template <class IO>
    void Fields(IO& io) {
        io(actor);
    }
};
struct MasterChanged {
    static constexpr Op op = Op::MasterChanged;
    int32_t actor = 0;
    template <class IO>
    void Fields(IO& io) {
        io(actor);
    }
};
struct SetProperties {
    static constexpr Op op = Op::SetProperties;
    int32_t actor = 0;  // 0: the room
    RawProperties properties;
    template <class IO>
    void Fields(IO& io) {
        io(actor, properties);
    }
};
struct PropertiesChanged {
    static constexpr Op op = Op::PropertiesChanged;
    int32_t actor = 0, sender = 0;
    RawProperties properties;
    template <class IO>
    void Fields(IO& io) {
        io(actor, sender, properties);
    }
};
struct SetNickName {
    static constexpr Op op = Op::SetNickName;
    std::string nickName;
    template <class IO>
    void Fields(IO& io) {
        io(nickName);
    }
};
struct NickNameChanged {
    static constexpr Op op = Op::NickNameChanged;
    int32_t actor = 0;
    std::string nickName;
    template <class IO>
    void Fields(IO& io) {
        io(actor, nickName);
    }
};
struct SetRoomOptions {
    static constexpr Op op = Op::SetRoomOptions;
    bool setOpen = false, open = false, setVisible = false, visible = false, setMaxPlayers = false;
    uint8_t maxPlayers = 0;
    template <class IO>
    void Fields(IO& io) {
        io(setOpen, open, setVisible, visible, setMaxPlayers, maxPlayers);
    }
};
struct RoomOptionsChanged {
    static constexpr Op op = Op::RoomOptionsChanged;
    bool open = true, visible = true;
    uint8_t maxPlayers = 0;
    template <class IO>
    void Fields(IO& io) {
        io(open, visible, maxPlayers);
    }
};
struct SetExpectedUsers {
    static constexpr Op op = Op::SetExpectedUsers;
    std::vector<std::string> users;
    template <class IO>
    void Fields(IO& io) {
        io(users);
    }
};
struct ExpectedUsersChanged {
    static constexpr Op op = Op::ExpectedUsersChanged;
    std::vector<std::string> users;
    template <class IO>
    void Fields(IO& io) {
        io(users);
    }
};
struct Rpc {
    static constexpr Op op = Op::Rpc;
    int32_t viewId = 0;
    std::string method;
    RpcTargetCode target = RpcTargetCode::All;
    int32_t targetActor = 0;
    Bytes arguments;
    template <class IO>
    void Fields(IO& io) {
        io(viewId, method, target, targetActor, arguments);
    }
};
struct RpcCall {
    static constexpr Op op = Op::RpcCall;
    int32_t sender = 0, serverTime = 0, viewId = 0;
    std::string method;
    Bytes arguments;
    template <class IO>
    void Fields(IO& io) {
        io(sender, serverTime, viewId, method, arguments);
    }
};
struct RaiseEvent {
    static constexpr Op op = Op::RaiseEvent;
    uint8_t code = 0;
    Bytes payload;
    template <class IO>
    void Fields(IO& io) {
        io(code, payload);
    }
};
struct EventCall {
    static constexpr Op op = Op::EventCall;
    int32_t sender = 0, serverTime = 0;
    uint8_t code = 0;
    Bytes payload;
    template <class IO>
    void Fields(IO& io) {
        io(sender, serverTime, code, payload);
    }
};
struct Stream {
    static constexpr Op op = Op::Stream;
    int32_t viewId = 0, sendTime = 0;
    Bytes values;
    template <class IO>
    void Fields(IO& io) {
        io(viewId, sendTime, values);
    }
};
struct StreamUpdate {
    static constexpr Op op = Op::StreamUpdate;
    int32_t sender = 0, sendTime = 0, viewId = 0;
    Bytes values;
    template <class IO>
    void Fields(IO& io) {
        io(sender, sendTime, viewId, values);
    }
};
struct Instantiate {
    static constexpr Op op = Op::Instantiate;
    InstantiationRecord record;
    template <class IO>
    void Fields(IO& io) {
        io(record);
    }
};
struct Instantiated {
    static constexpr Op op = Op::Instantiated;
    InstantiationRecord record;
    template <class IO>
    void Fields(IO& io) {
        io(record);
    }
};
struct Destroy {
    static constexpr Op op = Op::Destroy;
    int32_t instantiationId = 0;
    template <class IO>
    void Fields(IO& io) {
        io(instantiationId);
    }
};
struct Destroyed {
    static constexpr Op op = Op::Destroyed;
    int32_t instantiationId = 0;
    template <class IO>
    void Fields(IO& io) {
        io(instantiationId);
    }
};
struct DestroyAll {
    static constexpr Op op = Op::DestroyAll;
    template <class IO>
    void Fields(IO&) {}
};
struct DestroyedAll {
    static constexpr Op op = Op::DestroyedAll;
    template <class IO>
    void Fields(IO&) {}
};
struct FindFriends {
    static constexpr Op op = Op::FindFriends;
    std::vector<std::string> userIds;
    template <class IO>
    void Fields(IO& io) {
        io(userIds);
    }
};
struct FriendList {
    static constexpr Op op = Op::FriendList;
    std::vector<FriendEntry> friends;
    bool more = false;  // the answer goes on in the next FriendList
    template <class IO>
    void Fields(IO& io) {
        io(friends, more);
    }
};
// An operation the server would not carry out; the client logs it.
struct Refused {
    static constexpr Op op = Op::Refused;
    Op refusedOp = Op::Last;
    std::string reason;
    template <class IO>
    void Fields(IO& io) {
        io(refusedOp, reason);
    }
};

// The server is closing the connection, and why.
struct Closing {
    static constexpr Op op = Op::Closing;
    std::string reason;
    template <class IO>
    void Fields(IO& io) {
        io(reason);
    }
};

// The protocol version a hello claims; 0 when it is too short to hold one.
uint32_t HelloVersion(std::span<const uint8_t> message);

// Writes each field in order.
class FieldWriter {
public:
    explicit FieldWriter(ByteWriter& out) : out_(out) {}
    template <class... T>
    void operator()(const T&... fields) {
        (Write(fields), ...);
    }

private:
    void Write(bool v) { out_.Bool(v); }
    void Write(uint8_t v) { out_.U8(v); }
    void Write(int16_t v) { out_.I16(v); }
    void Write(int32_t v) { out_.I32(v); }
    void Write(uint32_t v) { out_.U32(v); }
    void Write(const std::string& v) { out_.String(v); }
    void Write(const Bytes& v) { out_.Blob(v); }
    void Write(const Vector3& v);
    void Write(const Quaternion& v);
    void Write(const RawProperties& v);
    void Write(const TextMap& v);
    template <class E>
    requires std::is_enum_v<E>
    void Write(E v) { Write(static_cast<std::underlying_type_t<E>>(v)); }
    template <class T>
    void Write(const std::vector<T>& items) {
        out_.U32(static_cast<uint32_t>(items.size()));
        for (const T& item : items) Write(item);
    }
    template <class T>
    requires requires(T& t, FieldWriter& w) { t.Fields(w); }
    void Write(const T& record) {
        // Fields() only reads its members when handed a writer.
        const_cast<T&>(record).Fields(*this);
    }
    ByteWriter& out_;
};

// Reads each field in order; throws WireError on malformed data.
class FieldReader {
public:
    explicit FieldReader(ByteReader& in) : in_(in) {}
    template <class... T>
    void operator()(T&... fields) {
        (Read(fields), ...);
    }

private:
    void Read(bool& v) { v = in_.Bool(); }
    void Read(uint8_t& v) { v = in_.U8(); }
    void Read(int16_t& v) { v = in_.I16(); }
    void Read(int32_t& v) { v = in_.I32(); }
    void Read(uint32_t& v) { v = in_.U32(); }
    void Read(std::string& v) { v = in_.String(kMaxMessageBytes); }
    void Read(Bytes& v);
    void Read(Vector3& v);
    void Read(Quaternion& v);
    void Read(RawProperties& v);
    void Read(TextMap& v);
    void Read(Op& v);
    void Read(EnterMode& v);
    void Read(RpcTargetCode& v);
    template <class T>
    void Read(std::vector<T>& items) {
        const uint32_t count = in_.Count(kMaxMessageBytes, 1);
        items.resize(count);
        for (T& item : items) Read(item);
    }
    template <class T>
    requires requires(T& t, FieldReader& r) { t.Fields(r); }
    void Read(T& record) { record.Fields(*this); }
    ByteReader& in_;
};

template <class M>
Bytes Encode(const M& message) {
    ByteWriter out;
    out.U8(static_cast<uint8_t>(M::op));
    FieldWriter writer(out);
    const_cast<M&>(message).Fields(writer);
    return out.Take();
}

// The op of a received message; throws WireError for an empty or oversized one or an unknown op.
Op ReadOp(std::span<const uint8_t> message);

// The fields of a message whose op was read; every byte must belong to it.
template <class M>
M Decode(std::span<const uint8_t> message) {
    ByteReader in(message.subspan(1));
    M decoded;
    FieldReader reader(in);
    decoded.Fields(reader);
    in.ExpectEnd();
    return decoded;
}

// Whether a message with this op byte changes who is where (joins, leaves, the master, the
// connection itself); those go ahead of ordinary traffic when a peer falls behind.
bool IsRoomStateChange(uint8_t op);

// Encoded size of one field value (a record, a list, a number) as it travels.
template <class T>
size_t FieldSize(const T& value) {
    ByteWriter out;
    FieldWriter writer(out);
    writer(value);
    return out.size();
}

// Room left in a message for its items once the op and the fixed fields are written.
inline constexpr size_t kItemBudgetBytes = kMaxMessageBytes - 1024;

// Splits `items` into runs whose encoded sizes add up to at most `budget` each; an item is
// never split, so one larger than the budget travels alone. Always at least one run.
template <class T>
std::vector<std::vector<T>> PackItems(const std::vector<T>& items, size_t budget = kItemBudgetBytes) {
    std::vector<std::vector<T>> runs(1);
    size_t used = 0;
    for (const T& item : items) {
        const size_t size = FieldSize(item);
        if (!runs.back().empty() && used + size > budget) {
            runs.emplace_back();
            used = 0;
        }
        runs.back().push_back(item);
        used += size;
    }
    return runs;
}

// Encoded size of a property table as it travels.
size_t EncodedSize(const RawProperties& properties);

}  // namespace engine::protocol
