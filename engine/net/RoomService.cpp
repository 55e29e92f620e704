/*
 * Joins the parts of the room client into one service driven by the frame loop. Connection, lobby,
 * room state, views and networked objects are separate members that share one context_, and most
 * public requests are passed straight to the member concerned. Before each update the waiting
 * messages are received and routed by op to those members; at a later render stage the views are
 * serialized and the connection is flushed. A join may arrive in several messages and is gathered
 * in pendingJoin_ until it is whole. Callbacks to the game for a finished join go out only after
 * the room state and its objects are in place.
 */
#include "engine/net/RoomService.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/client/SenderWarnings.hpp"

namespace engine {

using namespace protocol;

// The enum value is used directly as an index, so the names must stay in the order of the
// enumerators, counted from 0: "Joined" is the ninth name and answers to value 8. A new state
// needs its name at the same position. The literals have static storage, so the returned pointer
// outlives the local array.
const char* ToString(ClientState state) {
    constexpr const char* names[] = {
        "Disconnected", "PingingRegions", "Connecting", "Authenticating", "ConnectedToMaster",
        "JoiningLobby", "JoinedLobby",    "Joining",    "Joined",         "Leaving"};
    return names[static_cast<int>(state)];
}

// Indexed by value like the states above: a cause inserted in the middle of the enum shifts every
// later name unless this list changes with it.
const char* ToString(DisconnectCause cause) {
    constexpr const char* names[] = {"None",
                                     "DisconnectByClientLogic",
                                     "ServerUnreachable",
                                     "ConnectionLost",
                                     "CustomAuthenticationFailed",
                                     "InvalidRegion",
                                     "InvalidSettings",
                                     "DisconnectByServer"};
    return names[static_cast<int>(cause)];
}

RoomService& RoomService::Get() {
    return AppStatic<RoomService>::Get();
}

// The link reports a lost room through ForgetRoom, which uses members constructed after link_; the
// callback must therefore not run while the constructors are still at work. views_ gets a function
// instead of a number for the time, so it reads the link's current timestamp whenever it asks.
RoomService::RoomService()
    : link_(context_, [this] { ForgetRoom(); }),
      lobby_(context_),
      roomState_(context_),
      views_(context_, [this] { return link_.ServerTimestamp(); }),
      objects_(context_, views_, roomState_) {
    App& app = App::Current();
    // Both hooks capture this, so their handles are kept for the destructor to unsubscribe.
    receiveHook_ = app.beforeUpdate().Subscribe([this] { ReceiveStep(); }, this);
    sendHook_ = app.renderStage(RenderStage::RoomService).Subscribe([this] { SendStep(); }, this);
}

RoomService::~RoomService() {
    // The application may already be gone when the service is destroyed; its hooks are then out of
    // reach and only the connection is left to close.
    if (App* app = App::CurrentOrNull()) {
        app->beforeUpdate().Unsubscribe(receiveHook_);
        app->renderStage(RenderStage::RoomService).Unsubscribe(sendHook_);
    }
    if (context_.connection) context_.connection->Close();
}

// Drops everything tied to a room or lobby, including a join whose parts are still arriving. It is
// the callback given to link_, and it also works when no room was entered.
void RoomService::ForgetRoom() {
    pendingJoin_.reset();
    // Read before roomState_.Reset(), so that the choice to destroy objects below rests on the
    // state before the reset.
    const bool wasInRoom = context_.room.has_value();
    roomState_.Reset();
    objects_.ResetSceneSync();
    if (wasInRoom) objects_.DestroyAllLocally();
    lobby_.ClearLobby();
}

// ---- Requests ----

bool RoomService::CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby,
                             const std::vector<std::string>& expectedUsers) {
    return lobby_.CreateRoom(name, options, lobby, expectedUsers);
}

bool RoomService::JoinRoom(const std::string& name, const std::vector<std::string>& expectedUsers) {
    return lobby_.JoinRoom(name, expectedUsers);
}

bool RoomService::JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                                   const std::string& lobby, const std::vector<std::string>& expectedUsers) {
    return lobby_.JoinOrCreateRoom(name, options, lobby, expectedUsers);
}

const RoomPlayer& RoomService::localPlayer() const {
    const std::string& userId = link_.userId();
    // Falls back to the user id in the authentication values as long as the link has none of its
    // own.
    return roomState_.localPlayer(userId.empty() ? link_.authValues().userId : userId);
}

SceneObject* RoomService::Instantiate(const std::string& templateName, const Vector3& position,
                                      const Quaternion& rotation, uint8_t group, const ObjectArray& data) {
    return objects_.Instantiate(templateName, position, rotation, group, data);
}

bool RoomService::SendRpc(NetworkView& view, const std::string& method, std::optional<RpcTargetCode> target,
                          int32_t actor, const ObjectArray& arguments) {
    return views_.SendRpc(view, method, target, actor, arguments);
}

void RoomService::AddCallbackTarget(RoomCallbacks& target) {
    auto& targets = context_.callbackTargets;
    // A target already in the list is not added again, so registering twice still gives one entry
    // and one removal is enough. Only the pointer is kept: the caller owns the target and must
    // remove it before destroying it.
    if (std::find(targets.begin(), targets.end(), &target) == targets.end()) targets.push_back(&target);
}

void RoomService::RemoveCallbackTarget(RoomCallbacks& target) {
    // Removing a target that was never added does nothing.
    std::erase(context_.callbackTargets, &target);
}

// ---- Frame steps ----

void RoomService::ReceiveStep() {
    link_.Receive(context_.nickName, [this](const Bytes& message) { Handle(message); });
    link_.AfterReceive();
    // Checked after the messages are handled, since one of them may have changed the connection
    // state.
    if (context_.IsConnected()) objects_.SyncScene();
}

void RoomService::SendStep() {
    if (InRoom()) views_.Serialize();
    // Flushed outside a room too, because lobby and join requests also have to leave.
    if (context_.connection) context_.connection->Flush();
}

// ---- Incoming messages ----

void RoomService::Handle(const Bytes& message) {
    // Taken once per message. Entered players, expected users and instantiated objects are ignored
    // without being decoded when there is no room; the other room messages are passed on either
    // way.
    const bool inRoom = context_.room.has_value();
    try {
        switch (ReadOp(message)) {
            case Op::Welcome:
                return link_.HandleWelcome(Decode<Welcome>(message));
            case Op::AuthFailed:
                return link_.HandleAuthFailed(Decode<AuthFailed>(message));
            case Op::Closing:
                return link_.HandleClosing(Decode<Closing>(message));
            case Op::Pong:
                return link_.HandlePong(Decode<Pong>(message));
            case Op::JoinedLobby:
                return lobby_.HandleJoinedLobby(Decode<JoinedLobby>(message));
            case Op::LeftLobby:
                // The result is discarded, but if decoding throws a WireError the lobby is not
                // told that it was left.
                Decode<LeftLobby>(message);
                return lobby_.HandleLeftLobby();
            case Op::RoomList:
                return lobby_.HandleRoomList(Decode<RoomList>(message));
            case Op::JoinedRoom:
                // Replaces any join still being gathered. With parts at 0 the join completes at
                // once; otherwise it waits for that many JoinedRoomPart messages.
                pendingJoin_ = Decode<JoinedRoom>(message);
                return FinishJoinWhenWhole();
            case Op::JoinedRoomPart: {
                // Decoded before the pending join is touched, so a part that fails to decode adds
                // nothing and is not counted.
                auto part = Decode<JoinedRoomPart>(message);
                if (!pendingJoin_ || pendingJoin_->parts == 0)
                    throw WireError("a room part without its room");
                auto& join = *pendingJoin_;
                std::move(part.players.begin(), part.players.end(), std::back_inserter(join.players));
                std::move(part.objects.begin(), part.objects.end(), std::back_inserter(join.objects));
                // parts counts what is still outstanding: a room announced with 2 goes to 1 after
                // the first part and waits, then to 0 after the second and is finished.
                --join.parts;
                return FinishJoinWhenWhole();
            }
            case Op::EnterFailed:
                return lobby_.HandleEnterFailed(Decode<EnterFailed>(message));
            case Op::LeftRoom:
                Decode<LeftRoom>(message);
                return HandleLeftRoom();
            case Op::PlayerEntered:
                if (inRoom) roomState_.HandlePlayerEntered(Decode<PlayerEntered>(message));
                return;
            case Op::PlayerLeft: {
                const int32_t actor = Decode<PlayerLeft>(message).actor;
                roomState_.HandlePlayerLeft(actor);
                return AppStatic<SenderWarnings>::Get().Left(actor);
            }
            case Op::MasterChanged:
                return roomState_.HandleMasterChanged(Decode<MasterChanged>(message).actor);
            case Op::PropertiesChanged:
                return roomState_.HandleProperties(Decode<PropertiesChanged>(message));
            case Op::NickNameChanged:
                return roomState_.HandleNickNameChanged(Decode<NickNameChanged>(message));
            case Op::RoomOptionsChanged:
                return roomState_.HandleRoomOptions(Decode<RoomOptionsChanged>(message));
            case Op::ExpectedUsersChanged:
                if (inRoom) roomState_.HandleExpectedUsers(Decode<ExpectedUsersChanged>(message));
                return;
            case Op::RpcCall: {
                const auto call = Decode<RpcCall>(message);
                // The scope needs a name: it lives until HandleRpc has returned, whereas an
                // unnamed temporary would end before the call. Events and streams below do the
                // same with their own sender.
                const SenderWarnings::Scope about(AppStatic<SenderWarnings>::Get(), call.sender);
                return views_.HandleRpc(call);
            }
            case Op::EventCall: {
                const auto call = Decode<EventCall>(message);
                const SenderWarnings::Scope about(AppStatic<SenderWarnings>::Get(), call.sender);
                return views_.HandleEvent(call);
            }
            case Op::StreamUpdate: {
                const auto update = Decode<StreamUpdate>(message);
                const SenderWarnings::Scope about(AppStatic<SenderWarnings>::Get(), update.sender);
                return views_.HandleStream(update);
            }
            case Op::Instantiated:
                if (inRoom) objects_.HandleInstantiated(Decode<Instantiated>(message).record);
                return;
            case Op::Destroyed:
                return objects_.DestroyLocally(Decode<Destroyed>(message).instantiationId);
            case Op::DestroyedAll:
                Decode<DestroyedAll>(message);
                return objects_.DestroyAllLocally();
            case Op::FriendList:
                return lobby_.HandleFriends(Decode<FriendList>(message));
            case Op::Refused: {
                const auto refused = Decode<Refused>(message);
                // A refusal is only logged; no state is rolled back here.
                LogWarning("The room server refused an operation (" +
                           std::to_string(static_cast<int>(refused.refusedOp)) + "): " + refused.reason);
                return;
            }
            default:
                throw WireError("message op not meant for a client");
        }
    } catch (const WireError& error) {
        // Only WireError ends here, costing that one message; any other exception passes on to the
        // caller.
        LogWarning(std::string("Dropped a malformed message from the room server: ") + error.what());
    }
}

// Needs a pending join to be set; both callers make sure of that.
void RoomService::FinishJoinWhenWhole() {
    if (pendingJoin_->parts > 0) return;
    // Moved out and cleared before handling, so callbacks run with no join pending, and a
    // ForgetRoom during them cannot destroy the data being read.
    const JoinedRoom joined = std::move(*pendingJoin_);
    pendingJoin_.reset();
    HandleJoinedRoom(joined);
}

void RoomService::HandleJoinedRoom(const JoinedRoom& joined) {
    roomState_.HandleJoinedRoom(joined);
    lobby_.ClearLobby();
    // Objects are made after the room state has been filled in and before the callbacks, so
    // OnJoinedRoom finds them handled. For a newly created room OnCreatedRoom comes first, then
    // OnJoinedRoom.
    for (const auto& record : joined.objects) objects_.HandleInstantiated(record);
    if (joined.created) context_.Notify([](RoomCallbacks& c) { c.OnCreatedRoom(); });
    context_.Notify([](RoomCallbacks& c) { c.OnJoinedRoom(); });
}

// Objects go before the room state handles the leave, so whatever that step announces comes after
// their removal.
void RoomService::HandleLeftRoom() {
    objects_.DestroyAllLocally();
    objects_.ResetSceneSync();
    roomState_.HandleLeftRoom();
}

}  // namespace engine
