// Room players as remote-call arguments: sent as player references, resolved by each receiver.
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "tests/engine/net/NetTestSupport.hpp"

namespace net_testing {
namespace {

using engine::RoomPlayer;

// Records what each call delivers. OnKill needs two real players, while OnCaptureFlag also accepts
// none.
class Scoreboard final : public engine::Behaviour, public engine::RpcReceiver {
public:
    std::vector<std::pair<RoomPlayer, RoomPlayer>> kills;
    std::vector<std::optional<RoomPlayer>> captures;

    const engine::RpcTableBase& rpcTable() const override {
        // The table is built once on first use and shared by all scoreboards, since it holds
        // member function pointers and no per-object state.
        static const engine::RpcTable<Scoreboard> table =
            engine::RpcTable<Scoreboard>()
                .Add("OnKill", engine::RpcSender::AnyMember, &Scoreboard::OnKill)
                .Add("OnCaptureFlag", engine::RpcSender::AnyMember, &Scoreboard::OnCaptureFlag);
        return table;
    }
    // One player is taken by reference and the other by value, so the table has to unpack both
    // forms.
    void OnKill(const RoomPlayer& killer, RoomPlayer victim) {
        kills.emplace_back(killer, std::move(victim));
    }
    void OnCaptureFlag(std::optional<RoomPlayer> carrier) { captures.push_back(std::move(carrier)); }
};

// All peers give their scoreboard this id, which is how a call sent from one finds its counterpart
// on the others.
constexpr int32_t kViewId = 21;

class RpcPlayerArgument : public NetTest {
protected:
    // Peers must be made in the order of the actor numbers a test expects, as each call joins the
    // same room and takes the next number.
    Peer& Named(const std::string& name) {
        Peer& peer = AddPeer(name);
        peer.service().SetNickName(name);
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference. A failed step is recorded and the rest still runs.
        EXPECT_EQ(peer.service().Connect(), engine::ConnectAnswer::Started);
        EXPECT_TRUE(StepUntil([&] { return peer.service().IsConnectedAndReady(); }));
        EXPECT_TRUE(peer.service().JoinOrCreateRoom("arena", {}));
        EXPECT_TRUE(StepUntil([&] { return peer.service().InRoom(); }));
        // SceneObject::Create takes no app, so this peer's app has to be the current one for the
        // object to land in it.
        peer.app().MakeCurrent();
        engine::SceneObject& object = engine::SceneObject::Create("scoreboard");
        // The object stays inactive until it has its view id and its scoreboard, so it does not
        // start half built.
        object.SetActive(false);
        object.AddComponent<engine::NetworkView>().SetViewId(kViewId);
        object.AddComponent<Scoreboard>();
        object.SetActive(true);
        return peer;
    }
    // Only valid for a peer made by Named that still has its scoreboard, since the lookup is
    // dereferenced without a check.
    static Scoreboard& BoardOf(Peer& peer) {
        return *peer.service().FindView(kViewId)->GetComponent<Scoreboard>();
    }
    static engine::NetworkView& ViewOf(Peer& peer) { return *peer.service().FindView(kViewId); }
};

TEST_P(RpcPlayerArgument, PlayersArriveAsTheReceiversRoomRecords) {
    Peer& host = Named("host");
    Peer& guest = Named("guest");
    Peer& third = Named("third");
    // The guest must know actor 3 before its record can be read from the room.
    ASSERT_TRUE(StepUntil([&] { return guest.service().currentRoom()->playerCount() == 3; }));
    const RoomPlayer killer = guest.service().localPlayer();
    const RoomPlayer victim = *guest.service().currentRoom()->GetPlayer(3);
    ASSERT_TRUE(ViewOf(guest).RPC("OnKill", engine::RpcTarget::All, killer, victim));
    ASSERT_TRUE(StepUntil([&] {
        return BoardOf(host).kills.size() == 1 && BoardOf(guest).kills.size() == 1 &&
               BoardOf(third).kills.size() == 1;
    }));
    for (Peer* peer : {&host, &guest, &third}) {
        const auto& [who, whom] = BoardOf(*peer).kills.front();
        EXPECT_EQ(who.actorNumber, 2);
        EXPECT_EQ(who.nickName, "guest");
        // The flag differs per peer, although one call was sent. This shows that each receiver
        // looks the player up in its own room instead of taking over the sender's record.
        EXPECT_EQ(who.isLocal, peer == &guest);
        EXPECT_EQ(whom.nickName, "third");
        EXPECT_EQ(whom.isLocal, peer == &third);
    }
}

TEST_P(RpcPlayerArgument, AnOptionalPlayerTakesNullAndADepartedPlayerKeepsItsNumber) {
    Peer& host = Named("host");
    Peer& guest = Named("guest");
    Peer& leaving = Named("leaving");
    ASSERT_TRUE(StepUntil([&] { return host.service().currentRoom()->playerCount() == 3; }));
    // The record is copied while the player is still present, because after the leave it can no
    // longer be looked up.
    const RoomPlayer gone = *guest.service().currentRoom()->GetPlayer(3);
    ASSERT_TRUE(leaving.service().LeaveRoom());
    // The host must have dropped the player before the call arrives, or it would still resolve the
    // name.
    ASSERT_TRUE(StepUntil([&] { return host.service().currentRoom()->playerCount() == 2; }));

    ASSERT_TRUE(ViewOf(guest).RPC("OnCaptureFlag", engine::RpcTarget::Others, std::optional<RoomPlayer>()));
    ASSERT_TRUE(
        ViewOf(guest).RPC("OnCaptureFlag", engine::RpcTarget::Others, std::optional<RoomPlayer>(gone)));
    ASSERT_TRUE(StepUntil([&] { return BoardOf(host).captures.size() == 2; }));
    EXPECT_FALSE(BoardOf(host).captures[0].has_value());
    ASSERT_TRUE(BoardOf(host).captures[1].has_value());
    EXPECT_EQ(BoardOf(host).captures[1]->actorNumber, 3);
    // Only the number is sent, so a receiver that cannot find player 3 is left with that number
    // and an empty nickname.
    EXPECT_EQ(BoardOf(host).captures[1]->nickName, "") << "no longer in the host's room";
}

TEST_P(RpcPlayerArgument, AnythingButAPlayerReferenceIsDropped) {
    Peer& host = Named("host");
    Peer& guest = Named("guest");
    ASSERT_TRUE(StepUntil([&] { return host.service().currentRoom()->playerCount() == 2; }));
    const RoomPlayer self = guest.service().localPlayer();
    // The integer equals the guest's actor number but is still not a player reference, so it is
    // not converted.
    ASSERT_TRUE(ViewOf(guest).RPC("OnKill", engine::RpcTarget::Others, int32_t{2}, self));
    // Null is accepted only where the handler takes an optional player, and OnKill does not.
    ASSERT_TRUE(ViewOf(guest).RPC("OnKill", engine::RpcTarget::Others, engine::NetValue(), self));
    ASSERT_TRUE(ViewOf(guest).RPC("OnCaptureFlag", engine::RpcTarget::Others, std::string("guest")));
    ASSERT_TRUE(StepUntil([&] {
        const auto& entries = host.app().log().captured();
        // Each of the three bad calls must leave its own warning. Waiting for all three also
        // proves they arrived, so the empty lists below mean they were dropped, not delayed.
        return std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& entry) {
                   return entry.message.find("wrong arguments") != std::string::npos;
               }) == 3;
    }));
    EXPECT_TRUE(BoardOf(host).kills.empty());
    EXPECT_TRUE(BoardOf(host).captures.empty());
}

INSTANTIATE_TEST_SUITE_P(Loopback, RpcPlayerArgument, ::testing::Values(BackendKind::Loopback), BackendName);

}  // namespace
}  // namespace net_testing
