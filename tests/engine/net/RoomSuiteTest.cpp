// One suite of room-service behaviour, run against the in-process loopback service, the UDP
// server on a thread and the driftwood-server program.
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomCallbacks.hpp"
#include "engine/net/RoomService.hpp"
#include "tests/engine/net/NetTestSupport.hpp"
#include "tests/engine/net/NetTestTemplates.hpp"

namespace net_testing {
namespace {

using engine::NetValue;
using engine::ObjectArray;
using engine::Properties;
using engine::RoomOptions;

// Each test below runs once per backend, so its waits are written as conditions passed to
// StepUntil rather than as fixed delays.
class RoomSuite : public NetTest {};

// The left operand is taken by value, so the append works on a copy and the caller's list stays as
// it was. For example, the values 0 to 19 plus {100} give 21 values with 100 last, which is how
// the expected call lists are built.
std::vector<int32_t> operator+(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Actor numbers follow the order of joining, so the host must enter first: it becomes actor 1 and
// master, and the guest becomes actor 2. The literal numbers in this and later tests rest on that
// order.
TEST_P(RoomSuite, JoinOrCreateMakesTheRoomOnceAndSharesThePlayerTable) {
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    // The guest being in the room does not mean the host has heard of it yet, so the wait is on
    // the host's own player table.
    ASSERT_TRUE(StepUntil([&] { return host.service().currentRoom()->playerCount() == 2; }));

    EXPECT_TRUE(host.log.Has("CreatedRoom"));
    EXPECT_FALSE(guest.log.Has("CreatedRoom"));
    EXPECT_TRUE(host.log.Has("PlayerEntered 2"));
    for (Peer* peer : {&host, &guest}) {
        const engine::Room& room = *peer->service().currentRoom();
        ASSERT_EQ(room.playerCount(), 2);
        EXPECT_EQ(room.masterClientId(), 1);
        EXPECT_TRUE(room.GetPlayer(1)->isMasterClient);
        EXPECT_FALSE(room.GetPlayer(2)->isMasterClient);
    }
    EXPECT_TRUE(host.service().IsMasterClient());
    EXPECT_EQ(guest.service().localPlayer().actorNumber, 2);
    EXPECT_TRUE(guest.service().localPlayer().isLocal);
}

// Two kinds of failure are kept apart. A request the client can judge by itself returns false at
// once, while one that only the server can judge returns true and fails later through a callback,
// which the log records with its code.
TEST_P(RoomSuite, CallsAnswerAtOnceAndFailuresComeLater) {
    Peer& offline = AddPeer("offline");
    // This peer was added but never connected, so there is nowhere to send the request.
    EXPECT_FALSE(offline.service().JoinRoom("raft"));
    Peer& host = InRoom("host", "raft");
    EXPECT_FALSE(host.service().CreateRoom("another", {})) << "already in a room";
    Peer& other = Connected("other");
    EXPECT_FALSE(other.service().CreateRoom("", {}));
    EXPECT_FALSE(other.service().JoinRoom(""));
    EXPECT_FALSE(other.service().JoinOrCreateRoom("", {}));

    // The name is well formed, so the call is accepted. The server finds that the host already
    // holds "raft" and answers with code 1, whereas the unknown room below gives code 2.
    ASSERT_TRUE(other.service().CreateRoom("raft", {}));
    ASSERT_TRUE(StepUntil([&] { return other.log.Has("CreateRoomFailed 1"); }));
    ASSERT_TRUE(other.service().JoinRoom("nowhere"));
    ASSERT_TRUE(StepUntil([&] { return other.log.Has("JoinRoomFailed 2"); }));
    // A refused create or join must leave the client ready for another request, not halfway into a
    // room.
    EXPECT_TRUE(other.service().IsConnectedAndReady());
    EXPECT_FALSE(other.service().InRoom());
}

TEST_P(RoomSuite, ExpectedUsersKeepTheirPlacesForTheJoiningParty) {
    RoomOptions options;
    // The three places are used up as follows: the leader takes one, "friend" holds one in reserve
    // and "first" takes the last free one. The stranger is then refused with code 3 although only
    // two players are inside.
    options.maxPlayers = 3;
    Peer& leader = Connected("leader");
    ASSERT_TRUE(leader.service().CreateRoom("match", options, {}, {"friend"}));
    ASSERT_TRUE(StepUntil([&] { return leader.service().InRoom(); }));
    EXPECT_EQ(leader.service().currentRoom()->expectedUsers(), std::vector<std::string>{"friend"});

    Peer& first = InRoom("first", "match");
    (void)first;
    Peer& stranger = Connected("stranger");
    ASSERT_TRUE(stranger.service().JoinRoom("match"));
    ASSERT_TRUE(StepUntil([&] { return stranger.log.Has("JoinRoomFailed 3"); }))
        << "the last place is reserved";

    // The peer's name is what matches the reservation, so this join succeeds where the stranger's
    // failed.
    Peer& expected = Connected("friend");
    ASSERT_TRUE(expected.service().JoinRoom("match"));
    ASSERT_TRUE(StepUntil([&] { return expected.service().InRoom(); }));
    // Arriving does not strike a user off the list; the entry stays until the list is replaced.
    EXPECT_EQ(expected.service().currentRoom()->expectedUsers(), std::vector<std::string>{"friend"});

    // The new list replaces the old one instead of adding to it, and the other members receive it
    // too.
    ASSERT_TRUE(leader.service().SetExpectedUsers({"later"}));
    ASSERT_TRUE(StepUntil([&] {
        return expected.service().currentRoom()->expectedUsers() == std::vector<std::string>{"later"};
    }));
}

TEST_P(RoomSuite, RandomJoinMatchesLobbyPropertiesAndPrefersTheFullestRoom) {
    auto options = [](int32_t mode) {
        RoomOptions o;
        o.maxPlayers = 6;
        // Only the keys named here can be matched from the lobby. "hidden" is set on the room as
        // well but is left out of this list, which the picky peer's search relies on.
        o.customRoomPropertiesForLobby = {"PvPMode"};
        o.customRoomProperties = {{"PvPMode", NetValue(mode)}, {"hidden", NetValue(true)}};
        return o;
    };
    Peer& a = Connected("a");
    Peer& b = Connected("b");
    Peer& c = Connected("c");
    ASSERT_TRUE(a.service().CreateRoom("dm", options(0), "PvPLobby"));
    ASSERT_TRUE(b.service().CreateRoom("tdm-small", options(1), "PvPLobby"));
    ASSERT_TRUE(c.service().CreateRoom("tdm-big", options(1), "PvPLobby"));
    ASSERT_TRUE(
        StepUntil([&] { return a.service().InRoom() && b.service().InRoom() && c.service().InRoom(); }));
    // The extra player makes "tdm-big" hold two against one in "tdm-small". Without it the two
    // rooms would tie and the check on the chosen name would prove nothing.
    Peer& d = Connected("d");
    ASSERT_TRUE(d.service().JoinRoom("tdm-big"));
    ASSERT_TRUE(StepUntil([&] { return d.service().InRoom(); }));

    Peer& seeker = Connected("seeker");
    engine::RandomJoinRequest request;
    request.lobby = "PvPLobby";
    // Mode 1 rules out "dm", which was made with mode 0, and leaves the two "tdm" rooms to be
    // ranked by player count.
    request.expectedProperties = {{"PvPMode", NetValue(int32_t{1})}};
    ASSERT_TRUE(seeker.service().JoinRandomRoom(request));
    ASSERT_TRUE(StepUntil([&] { return seeker.service().InRoom(); }));
    EXPECT_EQ(seeker.service().currentRoom()->name(), "tdm-big");
    EXPECT_EQ(seeker.service().currentRoom()->lobby(), "PvPLobby");

    Peer& picky = Connected("picky");
    request.expectedProperties = {{"hidden", NetValue(true)}};  // not lobby-visible
    ASSERT_TRUE(picky.service().JoinRandomRoom(request));
    ASSERT_TRUE(StepUntil([&] { return picky.log.Has("JoinRandomFailed 5"); }));
    // The property now matches two rooms, but the request names no lobby while those rooms are in
    // "PvPLobby". The earlier failure left the same text in the log, so the wait is for a count of
    // two.
    request.lobby = {};
    request.expectedProperties = {{"PvPMode", NetValue(int32_t{1})}};
    ASSERT_TRUE(picky.service().JoinRandomRoom(request));
    ASSERT_TRUE(StepUntil([&] { return picky.log.Count("JoinRandomFailed 5") == 2; })) << "other lobby";
}

TEST_P(RoomSuite, InvisibleRoomsAreNeitherListedNorFoundButJoinByName) {
    Peer& watcher = Connected("watcher");
    // The watcher enters the lobby before either room exists, so it sees the list grow from empty.
    ASSERT_TRUE(watcher.service().JoinLobby());
    ASSERT_TRUE(StepUntil([&] { return watcher.service().InLobby(); }));
    RoomOptions hidden;
    hidden.isVisible = false;
    // The hidden room is made first, so it already exists when the public one shows up in the
    // list.
    InRoom("party", "PARTY1", hidden);
    InRoom("open", "public");
    ASSERT_TRUE(StepUntil([&] { return !watcher.log.rooms.empty(); }));
    // The wait above ends at the first entry. The extra frames leave time for a wrongly listed
    // second room to appear before the size is checked.
    StepFrames(3);
    ASSERT_EQ(watcher.log.rooms.size(), 1u);
    EXPECT_EQ(watcher.log.rooms[0].name, "public");
    EXPECT_EQ(watcher.log.rooms[0].playerCount, 1);

    Peer& random = Connected("random");
    // An empty request sets no property filter, so visibility is what keeps "PARTY1" from being
    // chosen.
    ASSERT_TRUE(random.service().JoinRandomRoom({}));
    ASSERT_TRUE(StepUntil([&] { return random.service().InRoom(); }));
    EXPECT_EQ(random.service().currentRoom()->name(), "public");

    // Being invisible does not close a room: a peer that knows the name can still enter, here
    // straight from the lobby.
    ASSERT_TRUE(watcher.service().JoinRoom("PARTY1"));
    ASSERT_TRUE(StepUntil([&] { return watcher.service().InRoom(); }));
}

TEST_P(RoomSuite, TheLowestActorTakesOverWhenTheMasterLeaves) {
    Peer& a = InRoom("a", "raft");
    Peer& b = InRoom("b", "raft");
    Peer& c = InRoom("c", "raft");
    // The master must know all three members before it leaves, so that the takeover is a choice
    // between actors 2 and 3.
    ASSERT_TRUE(StepUntil([&] { return a.service().currentRoom()->playerCount() == 3; }));

    ASSERT_TRUE(a.service().LeaveRoom());
    ASSERT_TRUE(StepUntil([&] { return b.log.Has("MasterSwitched 2") && c.log.Has("MasterSwitched 2"); }));
    // The leaver's way back to the master server runs on its own, over the network.
    StepUntil([&] { return a.log.Count("ConnectedToMaster") == 2u && a.service().IsConnectedAndReady(); });
    // The wait just above is not asserted. If it runs out, the separate checks below show which
    // part of the return is missing.
    EXPECT_TRUE(b.service().IsMasterClient());
    EXPECT_TRUE(b.log.Has("PlayerLeft 1"));
    EXPECT_TRUE(a.log.Has("LeftRoom"));
    // The first entry comes from the initial connection and the second from the return after
    // leaving.
    EXPECT_EQ(a.log.Count("ConnectedToMaster"), 2u) << "leaving returns to the master server";
    EXPECT_TRUE(a.service().IsConnectedAndReady());
}

TEST_P(RoomSuite, PropertiesMergeAndReachEveryMemberWithTheSetter) {
    Peer& host = AddPeer("host");
    // The properties and nickname are set before Connect, so they travel with the join and the
    // guest finds them in the player record without any later change message.
    host.service().SetLocalPlayerProperties({{"Level", NetValue(int32_t{7})}});
    host.service().SetNickName("Ana");
    ASSERT_EQ(host.service().Connect(), engine::ConnectAnswer::Started);
    ASSERT_TRUE(StepUntil([&] { return host.service().IsConnectedAndReady(); }));
    ASSERT_TRUE(host.service().JoinOrCreateRoom("raft", {}));
    ASSERT_TRUE(StepUntil([&] { return host.service().InRoom(); }));
    Peer& guest = InRoom("guest", "raft");
    // Actor 1 is the host, looked up in the guest's own copy of the room.
    const engine::RoomPlayer* seen = guest.service().currentRoom()->GetPlayer(1);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(*seen->customProperties.at("Level").As<int32_t>(), 7) << "published at the join";
    EXPECT_EQ(seen->nickName, "Ana");

    ASSERT_TRUE(host.service().SetRoomProperties({{"x", NetValue(int32_t{1})}, {"y", NetValue("two")}}));
    // A null value removes its key. Merging {x: 1, y: "two"} with {y: null, z: 3.5} leaves {x: 1,
    // z: 3.5}, hence the size of two below.
    ASSERT_TRUE(host.service().SetRoomProperties({{"y", NetValue()}, {"z", NetValue(3.5f)}}));
    // The setter is told of its own changes as well, so both logs must reach two before either
    // copy is read.
    ASSERT_TRUE(
        StepUntil([&] { return guest.log.roomChanges.size() == 2 && host.log.roomChanges.size() == 2; }));
    for (Peer* peer : {&host, &guest}) {
        const Properties& properties = peer->service().currentRoom()->customProperties();
        EXPECT_EQ(properties.size(), 2u);
        EXPECT_EQ(*properties.at("x").As<int32_t>(), 1);
        EXPECT_EQ(*properties.at("z").As<float>(), 3.5f);
    }

    ASSERT_TRUE(guest.service().SetLocalPlayerProperties({{"ReadyState", NetValue(true)}}));
    ASSERT_TRUE(
        StepUntil([&] { return !host.log.playerChanges.empty() && !guest.log.playerChanges.empty(); }));
    // Each entry pairs the actor number of the changed player with the change, and the guest is
    // actor 2.
    EXPECT_EQ(host.log.playerChanges.back().first, 2);
    EXPECT_TRUE(*host.service().currentRoom()->GetPlayer(2)->customProperties.at("ReadyState").As<bool>());
}

TEST_P(RoomSuite, RemoteCallsReachTheirTargetsInOrderAndObeyTheTable) {
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    Peer& third = InRoom("third", "raft");
    // A call is addressed by view id, so every peer needs a view with the same id 7 to receive it.
    for (Peer* peer : {&host, &guest, &third}) AddSceneView(peer->app(), 7);
    StepFrames(1);

    auto view = [](Peer& peer) { return peer.service().FindView(7); };
    for (int32_t i = 0; i < 20; ++i)
        ASSERT_TRUE(view(guest)->RPC("RPC_Note", engine::RpcTarget::All, i, std::string("all")));
    // Others leaves out the sender, so 100 reaches actors 1 and 3 but not the guest itself.
    ASSERT_TRUE(view(guest)->RPC("RPC_Note", engine::RpcTarget::Others, int32_t{100}, std::string("others")));
    ASSERT_TRUE(
        view(guest)->RPC("RPC_Note", engine::RpcTarget::MasterClient, int32_t{200}, std::string("master")));
    // The target can also be one player record. It is copied out of the host's table, and actor 3
    // is the third peer.
    const engine::RoomPlayer thirdPlayer = *host.service().currentRoom()->GetPlayer(3);
    ASSERT_TRUE(view(host)->RPC("RPC_Note", thirdPlayer, int32_t{300}, std::string("one")));
    // Sending succeeds even though a guest is not allowed to make this call. The rule is applied
    // where the call is run, including on the guest's own peer, so the value 1 appears in no list.
    ASSERT_TRUE(view(guest)->RPC("RPC_MasterOnly", engine::RpcTarget::All, int32_t{1}));
    ASSERT_TRUE(view(host)->RPC("RPC_MasterOnly", engine::RpcTarget::All, int32_t{2}));
    // The arguments are in the wrong order on purpose. The send is still accepted, and each
    // receiver drops the call with a warning when it compares the arguments with its table.
    ASSERT_TRUE(view(host)->RPC("RPC_Note", engine::RpcTarget::All, std::string("wrong"), int32_t{1}));
    ASSERT_TRUE(StepUntil([&] { return NoteOf(third.app(), 7).masterOnly.size() == 1; }));
    // The wait above ends with the value 2, but the host sent the malformed call after it. These
    // frames let that call arrive, so that its warning can be checked.
    StepFrames(2);

    // Split each peer's calls by sender; the server keeps each sender's order.
    auto fromActor = [](const Notes& notes, int32_t actor) {
        std::vector<int32_t> values;
        // The two lists run in parallel: entry i of senders tells who sent entry i of values.
        for (size_t i = 0; i < notes.values.size(); ++i)
            if (notes.senders[i] == actor) values.push_back(notes.values[i]);
        return values;
    };
    std::vector<int32_t> guestCalls;
    for (int32_t i = 0; i < 20; ++i) guestCalls.push_back(i);
    const std::vector<int32_t> toOthers = guestCalls + std::vector<int32_t>{100};
    for (Peer* peer : {&host, &guest, &third})
        EXPECT_EQ(NoteOf(peer->app(), 7).masterOnly, std::vector<int32_t>{2}) << "a guest may not send it";
    // The host is both another member and the master, so it gets all three kinds of call: 0 to 19,
    // then 100, then 200.
    EXPECT_EQ(fromActor(NoteOf(host.app(), 7), 2), (guestCalls + std::vector<int32_t>{100, 200}));
    EXPECT_EQ(fromActor(NoteOf(guest.app(), 7), 2), guestCalls);
    EXPECT_EQ(fromActor(NoteOf(third.app(), 7), 2), toOthers);
    EXPECT_EQ(fromActor(NoteOf(third.app(), 7), 1), std::vector<int32_t>{300});
    // The host's only valid note went to actor 3 and its malformed one was dropped, so the guest
    // has none from actor 1.
    EXPECT_EQ(fromActor(NoteOf(guest.app(), 7), 1), std::vector<int32_t>{});
    EXPECT_TRUE(third.app().log().Contains("may not send it", engine::LogLevel::Warning));
    EXPECT_TRUE(third.app().log().Contains("wrong arguments", engine::LogLevel::Warning));
}

TEST_P(RoomSuite, ARemoteCallCarriesALargeArrayWithinTheMessageBound) {
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    for (Peer* peer : {&host, &guest}) AddSceneView(peer->app(), 9);
    StepFrames(1);
    engine::Bytes part(32759);
    // The cast keeps the low byte, so index 37 gives 259, stored as 3. The pattern repeats only
    // every 256 bytes, so shifted or lost bytes show up in the comparison.
    for (size_t i = 0; i < part.size(); ++i) part[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(host.service().FindView(9)->RPC("RPC_Part", engine::RpcTarget::Others, part, int32_t{1},
                                                int32_t{2}, int32_t{40000}));
    ASSERT_TRUE(StepUntil([&] { return !NoteOf(guest.app(), 9).parts.empty(); }));
    EXPECT_EQ(NoteOf(guest.app(), 9).parts.front(), part);

    const engine::Bytes tooLarge(70000);
    // An oversized call is refused on the sending side with false, so no callback or log entry has
    // to be awaited.
    EXPECT_FALSE(host.service().FindView(9)->RPC("RPC_Part", engine::RpcTarget::Others, tooLarge, int32_t{1},
                                                 int32_t{1}, int32_t{1}));
}

TEST_P(RoomSuite, RaisedEventsReachEveryoneWithTheSender) {
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    ASSERT_TRUE(guest.service().RaiseEvent(7, {NetValue("user-1"), NetValue(int32_t{2})}));
    // Code 250 is refused at the call, unlike code 7 above, so nothing is sent and the first
    // logged event is still the valid one.
    EXPECT_FALSE(guest.service().RaiseEvent(250, {}));
    // The guest raised the event and must receive it too, with the same sender number as the host
    // sees.
    ASSERT_TRUE(StepUntil([&] { return !host.log.events.empty() && !guest.log.events.empty(); }));
    for (Peer* peer : {&host, &guest}) {
        const engine::EventData& event = peer->log.events.front();
        EXPECT_EQ(event.code, 7);
        EXPECT_EQ(event.sender, 2);
        // The size is asserted, not just expected, because the lines below index into the content.
        ASSERT_EQ(event.content.size(), 2u);
        EXPECT_EQ(*event.content[0].As<std::string>(), "user-1");
        EXPECT_EQ(*event.content[1].As<int32_t>(), 2);
    }
}

TEST_P(RoomSuite, StreamsCarryTheOwnersValuesWithTheirSendTime) {
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    for (Peer* peer : {&host, &guest}) AddSceneView(peer->app(), 11);
    StepFrames(1);
    Counter& writer = CounterOf(host.app(), 11);
    Counter& reader = CounterOf(guest.app(), 11);
    // Both views are live but toSend has not been set, so these frames would show a stream sent
    // without any data.
    StepFrames(10);
    EXPECT_TRUE(reader.received.empty()) << "nothing is sent when nothing was written";

    // One value set here makes the writer send two, 5 and 6, which must arrive together and in
    // order as one entry.
    writer.toSend = 5;
    const int32_t before = host.service().ServerTimestamp();
    ASSERT_TRUE(StepUntil([&] { return !reader.received.empty(); }));
    EXPECT_EQ(reader.received.front(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(reader.senders.front(), 1);
    // The host's reading of the server clock is an estimate, so the stamp may be up to 50 units
    // earlier. With a reading of 1000, a stamp of 960 passes and one of 940 fails.
    EXPECT_GE(reader.sendTimes.front() - before, -50) << "stamped by the server's clock";
    EXPECT_EQ(host.service().serializationRate(), 10);
    EXPECT_TRUE(CounterOf(guest.app(), 11).sent == 0) << "only the owner writes";
}

TEST_P(RoomSuite, ObjectsMadeThroughTheReplacedPoolReachLateJoinersAndGoWithTheirOwner) {
    Peer& host = InRoom("host", "raft");
    Peer& owner = InRoom("owner", "raft");
    // The pools must be in place before Instantiate. Otherwise the object and its replica would be
    // made without them and the counts below would stay at zero.
    auto hostPool = UseCountingPool(host.app());
    auto ownerPool = UseCountingPool(owner.app());
    engine::SceneObject* made = owner.service().Instantiate(
        "NetCube", engine::Vector3(1, 2, 3), engine::kIdentityRotation, 0, {NetValue(int32_t{42})});
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->activeSelf());
    const engine::NetworkView* view = made->GetComponent<engine::NetworkView>();
    EXPECT_TRUE(view->IsMine());
    EXPECT_GT(view->viewId(), 0);
    // For an object made at run time with a single view, the view's id also serves as the id of
    // the instantiation.
    EXPECT_EQ(view->instantiationId(), view->viewId());
    // The pool hands the object over inactive and Instantiate returns it active, so its identity
    // can be set before its components start.
    EXPECT_TRUE(ownerPool->inactiveWhenMade);

    ASSERT_TRUE(StepUntil([&] { return host.service().FindView(view->viewId()) != nullptr; }));
    const engine::NetworkView* replica = host.service().FindView(view->viewId());
    EXPECT_FALSE(replica->IsMine());
    EXPECT_EQ(replica->ownerActorNumber(), 2);
    // The data passed to Instantiate travels with the object, so each replica can read it.
    EXPECT_EQ(*replica->instantiationData().at(0).As<int32_t>(), 42);
    EXPECT_EQ(replica->transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(hostPool->made, 1);

    // This peer joins after the object was made, so it can only learn of it from what the server
    // replays at the join.
    Peer& late = InRoom("late", "raft");
    auto latePool = UseCountingPool(late.app());
    (void)latePool;
    ASSERT_TRUE(StepUntil([&] { return late.service().FindView(view->viewId()) != nullptr; }))
        << "a late joiner receives every live object";

    // The id is copied out because the view belongs to an object that goes away with its owner, so
    // the pointer must not be read after the leave.
    const int32_t id = view->viewId();
    ASSERT_TRUE(owner.service().LeaveRoom());
    ASSERT_TRUE(StepUntil(
        [&] { return host.service().FindView(id) == nullptr && late.service().FindView(id) == nullptr; }));
    // The replica goes back to the pool that made it, exactly once and already inactive.
    EXPECT_EQ(hostPool->handedBack, 1);
    EXPECT_TRUE(hostPool->inactiveWhenHandedBack);
}

// Notes, when the master switches, whether the view is still there.
class SwitchWatcher final : public engine::RoomCallbacks {
public:
    // The service is given a reference to this object, so the watcher must stay where it is while
    // registered, and the service must outlive it because the destructor unregisters. In the test
    // below the watcher is a local declared after the peers, so it goes first.
    SwitchWatcher(engine::RoomService& service, int32_t viewId) : service_(service), viewId_(viewId) {
        service_.AddCallbackTarget(*this);
    }
    ~SwitchWatcher() override { service_.RemoveCallbackTarget(*this); }
    void OnMasterClientSwitched(const engine::RoomPlayer&) override {
        switched = true;
        // The lookup runs inside the callback and so records the state at that very moment. A
        // check made after the frame could already find the view gone.
        viewAtSwitch = service_.FindView(viewId_) != nullptr;
    }
    bool switched = false;
    bool viewAtSwitch = false;

private:
    engine::RoomService& service_;
    int32_t viewId_;
};

TEST_P(RoomSuite, ALeavingMastersObjectsAreStillThereWhenTheMembersLearnOfTheSwitch) {
    Peer& master = InRoom("master", "raft");
    Peer& member = InRoom("member", "raft");
    engine::SceneObject* made = master.service().Instantiate("NetCube", {}, engine::kIdentityRotation);
    ASSERT_NE(made, nullptr);
    const int32_t id = made->GetComponent<engine::NetworkView>()->viewId();
    ASSERT_TRUE(StepUntil([&] { return member.service().FindView(id) != nullptr; }));
    // The watcher is added once the replica exists and before the master leaves, so a missing view
    // at the switch can only mean that it was removed too early.
    SwitchWatcher watcher(member.service(), id);

    ASSERT_TRUE(master.service().LeaveRoom());
    // Waiting for both events shows that the object does go in the end, and leaves the flag to
    // tell which came first.
    ASSERT_TRUE(StepUntil([&] { return watcher.switched && member.service().FindView(id) == nullptr; }));
    EXPECT_TRUE(watcher.viewAtSwitch) << "the switch comes before the leaver's objects go";
    EXPECT_TRUE(member.service().IsMasterClient());
}

TEST_P(RoomSuite, OnlyTheOwnerOrTheMasterDestroysAnObject) {
    Peer& host = InRoom("host", "raft");
    Peer& owner = InRoom("owner", "raft");
    Peer& other = InRoom("other", "raft");
    engine::SceneObject* first = owner.service().Instantiate("NetCube", {}, engine::kIdentityRotation);
    engine::SceneObject* second = owner.service().Instantiate("NetCube", {}, engine::kIdentityRotation);
    ASSERT_TRUE(first && second);
    const int32_t firstId = first->GetComponent<engine::NetworkView>()->viewId();
    const int32_t secondId = second->GetComponent<engine::NetworkView>()->viewId();
    // Waiting for the second object stands for both, since it was made after the first and
    // creations arrive in the order they were sent.
    ASSERT_TRUE(
        StepUntil([&] { return other.service().FindView(secondId) && host.service().FindView(secondId); }));

    // This peer is neither owner nor master, so the call fails locally and the object stays for
    // the host's attempt on the next line.
    EXPECT_FALSE(other.service().Destroy(other.service().FindView(firstId)->gameObject()));
    EXPECT_TRUE(host.service().Destroy(host.service().FindView(firstId)->gameObject()));
    ASSERT_TRUE(
        StepUntil([&] { return !owner.service().FindView(firstId) && !other.service().FindView(firstId); }));
    // DestroyAll follows the master's right alone, and at this point it still has the second
    // object to remove.
    EXPECT_FALSE(other.service().DestroyAll());
    EXPECT_TRUE(host.service().DestroyAll());
    ASSERT_TRUE(StepUntil(
        [&] { return !owner.service().FindView(secondId) && !other.service().FindView(secondId); }));
}

TEST_P(RoomSuite, SceneSyncLoadsTheMastersScene) {
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    Peer& loner = InRoom("loner", "raft");
    for (Peer* peer : {&host, &guest, &loner}) RegisterScenes(peer->app());
    // The setting is needed on both sides: the host publishes its scene and the guest follows it.
    // The loner leaves it off.
    host.service().SetAutomaticallySyncScene(true);
    guest.service().SetAutomaticallySyncScene(true);
    host.app().scenes().LoadScene("Island");
    ASSERT_TRUE(StepUntil([&] { return guest.app().scenes().GetActiveScene().name() == "Island"; }));
    // The scene name travels as the ordinary room property "curScn", so any member can read it,
    // whether or not it follows.
    const auto* scene = guest.service().currentRoom()->customProperties().at("curScn").As<std::string>();
    EXPECT_EQ(*scene, "Island");
    // Gives the loner time to load the scene by mistake before the check that it did not.
    StepFrames(5);
    EXPECT_NE(loner.app().scenes().GetActiveScene().name(), "Island") << "scene sync is per client";
}

TEST_P(RoomSuite, FriendsLookupNamesOnlineUsersAndTheirRooms) {
    // The returned references are not kept, but the peers stay connected, which the online checks
    // below need.
    InRoom("inside", "raft");
    Connected("outside");
    Peer& asker = Connected("asker");
    ASSERT_TRUE(asker.service().FindFriends({"inside", "outside", "nobody"}));
    // The answers come back in the order of the request and include unknown names, so the indexes
    // below match "inside", "outside" and "nobody".
    ASSERT_TRUE(StepUntil([&] { return asker.log.friends.size() == 3; }));
    EXPECT_TRUE(asker.log.friends[0].isOnline);
    EXPECT_EQ(asker.log.friends[0].room, "raft");
    EXPECT_TRUE(asker.log.friends[1].isOnline);
    EXPECT_FALSE(asker.log.friends[1].isInRoom());
    EXPECT_FALSE(asker.log.friends[2].isOnline);
    // A list of 513 names is turned down at the call, before anything is sent.
    EXPECT_FALSE(asker.service().FindFriends(std::vector<std::string>(513, "x")));
}

TEST_P(RoomSuite, MalformedPacketsAreDroppedAndTheServerCarriesOn) {
    Peer& host = InRoom("host", "raft");
    Peer& guest = InRoom("guest", "raft");
    // This opens a bare connection to the server without a RoomService, which is what allows
    // arbitrary bytes to be sent.
    std::unique_ptr<engine::Connection> raw =
        backend_->connector()->Open(backend_->regions().front().endpoint);
    ASSERT_TRUE(StepUntil([&] {
        // No peer drives this connection, so the loop has to receive on it itself for the status
        // to move on to Open.
        raw->Receive();
        return raw->status() == engine::ConnectionStatus::Open;
    }));
    // The cases are an empty message, a single byte, a Hello followed by junk, and a well-formed
    // event sent before the sender has introduced itself.
    const std::vector<engine::Bytes> garbage = {
        {},
        {0xFF},
        {static_cast<uint8_t>(engine::protocol::Op::Hello), 0xFF, 0xFF, 0xFF, 0x7F},
        engine::protocol::Encode(engine::protocol::RaiseEvent{1, {}}),  // before any hello
    };
    for (const auto& message : garbage) raw->Send(message, engine::Delivery::Reliable);
    // The queued messages are flushed and given frames to reach the server before the connection
    // closes, or they might never be handled.
    raw->Flush();
    StepFrames(5);
    raw->Close();

    // An ordinary event between two healthy peers shows that the server still runs and that their
    // room was not disturbed.
    ASSERT_TRUE(host.service().RaiseEvent(3, {NetValue(true)}));
    ASSERT_TRUE(StepUntil([&] { return !guest.log.events.empty(); }));
    EXPECT_EQ(guest.log.events.front().code, 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, RoomSuite,
                         ::testing::Values(BackendKind::Loopback, BackendKind::UdpThread,
                                           BackendKind::UdpProcess),
                         BackendName);

}  // namespace
}  // namespace net_testing
