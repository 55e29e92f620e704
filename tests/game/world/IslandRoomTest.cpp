/*
 * Runs island trips and pier use between peers in one room and checks that they end in the same
 * state. A trip request opens a readiness check on the other peers; their answers either start the
 * trip with a shared seed and route or close the check everywhere. The tests alternate between
 * acting on one peer and stepping time until the message shows its effect on another. Raw network
 * calls cover messages that a peer has to refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/building/pieces/EdgePieces.hpp"
#include "game/building/pieces/FlagPieces.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/pier/PierInteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/ui/windows/ReadinessCheckWindow.hpp"
#include "game/world/IslandRouteForms.hpp"
#include "tests/game/world/IslandsRoom.hpp"

namespace islands_test {
namespace {

using Torvane::Building::KayakBaseBuilding;
using Torvane::Building::PierBaseBuilding;
using Size = IslandRouteListData::IslandSize;
using Type = IslandRouteListData::IslandType;

// These are compared with the full object names that Marks returns, so the "(Clone)" suffix has to
// be part of them.
constexpr const char* kAccepted = "ReadinessMarkAccepted(Clone)";
constexpr const char* kCanceled = "ReadinessMarkCanceled(Clone)";
constexpr const char* kEmpty = "ReadinessMarkEmpty(Clone)";

class IslandRoomTest : public IslandsRoomTest {
protected:
    // The marks the peer's readiness check shows, in order.
    std::vector<std::string> Marks(Peer& peer) {
        std::vector<std::string> names;
        // Marks that are waiting to be destroyed are still among the container's children. Without
        // this filter, a row that has just been redrawn could be reported with its old marks as
        // well as the new ones.
        for (const engine::Transform* mark : peer.check().WaitCheckMarksContainer->children())
            if (!mark->gameObject().pendingDestroy()) names.push_back(mark->gameObject().name());
        return names;
    }
    // An open window isn't enough, because the check is also open, with WaitGroup active, for a
    // player who waits for the others. Only the invite group shows that this peer still has to
    // answer.
    bool Invited(Peer& peer) { return peer.check().IsOpenWindow() && peer.check().InviteGroup->activeSelf(); }
    bool Traveling(Peer& peer) { return peer.game().IsIsland; }
};

// Nothing is stepped between the request and the checks, so the trip has to start within the call
// itself. No kayak is built here, and -1 goes where the next test passes a kayak's id.
TEST_F(IslandRoomTest, AloneInARoomTheTripStartsAtOnceWithoutTheCheck) {
    Meet(1);
    Peer& host = peer(0);
    host.islands().TryTravelIsland(Route(Size::Small, Type::Island1), true, -1);
    EXPECT_TRUE(Traveling(host));
    EXPECT_FALSE(host.check().IsOpenWindow());
    EXPECT_GE(host.islands().GenerateSeed, 1);
    EXPECT_TRUE(host.islands().removeRouteList);
}

// Covers the whole agreement: the host asks, the guest accepts, and both travel with the host's
// seed. Until the answer arrives the host must stay where it is and show its own mark as accepted
// beside one empty mark.
TEST_F(IslandRoomTest, TheOthersAcceptStartsTheTripOnBothWithTheInitiatorsSeed) {
    Meet(2);
    Peer& host = peer(0);
    Peer& guest = peer(1);
    auto& used = static_cast<KayakBaseBuilding&>(host.Built(BuildItemId::Kayak, {0.0f, 0.0f, 6.0f}));
    // The second kayak is a control. Only the one whose id went into the request may end up marked
    // as traveled, so code that marked every kayak would fail on this one.
    auto& other = static_cast<KayakBaseBuilding&>(host.Built(BuildItemId::Kayak, {4.0f, 0.0f, 6.0f}));
    const IslandRouteListData route = Route(Size::Large, Type::Island8);
    host.islands().TryTravelIsland(route, true, used.id);
    EXPECT_FALSE(Traveling(host)) << "the room is asked first";
    ASSERT_TRUE(host.check().IsOpenWindow());
    EXPECT_TRUE(host.check().WaitGroup->activeSelf());
    StepSeconds(0.2f);
    EXPECT_EQ(Marks(host), (std::vector<std::string>{kAccepted, kEmpty}));

    ASSERT_TRUE(StepUntil([&] { return Invited(guest); }));
    guest.check().Button_Accept();
    ASSERT_TRUE(StepUntil([&] { return Traveling(host) && Traveling(guest); }));
    EXPECT_EQ(guest.islands().GenerateSeed, host.islands().GenerateSeed);
    // The host keeps its route in full, coordinates included, while the guest's copy has empty
    // ones. Comparing the guest's copy with the whole route would therefore fail even on a correct
    // trip.
    EXPECT_EQ(host.islands().LastIslandData, route);
    const IslandRouteListData& received = guest.islands().LastIslandData;
    EXPECT_EQ(received.islandSize, Size::Large);
    EXPECT_EQ(received.islandType, Type::Island8);
    EXPECT_TRUE(received.latitude.empty() && received.longitude.empty()) << "only size and type travel";
    EXPECT_FALSE(guest.islands().removeRouteList || guest.islands().isInitiator);
    EXPECT_TRUE(host.islands().removeRouteList);
    EXPECT_FALSE(host.check().IsOpenWindow());
    EXPECT_TRUE(guest.check().IsOpenWindow()) << "the accepting player keeps waiting";
    EXPECT_TRUE(guest.check().WaitGroup->activeSelf());
    // Selects the host's app again before its kayaks are read, as the checks above also dealt with
    // the guest.
    host.app();
    EXPECT_TRUE(used.isTraveled);
    EXPECT_FALSE(other.isTraveled);
}

// One refusal ends the check for the whole group, even after another player has accepted. The
// player who cancels loses the window within the call; the other two see the canceled mark first
// and are released later.
TEST_F(IslandRoomTest, ACancelClosesThatCheckAtOnceAndTheOthersTwoSecondsLaterAndNobodyTravels) {
    Meet(3);
    Peer& host = peer(0);
    host.islands().TryTravelIsland(Route(Size::Small, Type::Island2), true, -1);
    ASSERT_TRUE(StepUntil([&] { return Invited(peer(1)) && Invited(peer(2)); }));
    // The accept comes before the cancel, so the host's row fills from the front: its own mark,
    // then that of peer(2), then the canceled one. A mark's place therefore doesn't give the
    // peer's index, as peer(1) ends up last.
    peer(2).check().Button_Accept();
    ASSERT_TRUE(StepUntil([&] {
        const auto marks = Marks(host);
        return marks.size() == 3 && marks[0] == kAccepted && marks[1] == kAccepted;
    }));
    peer(1).check().Button_Cancel();
    EXPECT_FALSE(peer(1).check().IsOpenWindow());
    // The limit keeps this wait short because the timing below counts from the cancel. The windows
    // must still be open 1.5 seconds after the mark appears and closed after 1.5 + 1.0 = 2.5,
    // which brackets the two seconds.
    ASSERT_TRUE(StepUntil([&] { return Marks(host).size() == 3 && Marks(host)[2] == kCanceled; }, 20));
    EXPECT_EQ(Marks(host), (std::vector<std::string>{kAccepted, kAccepted, kCanceled}));
    StepSeconds(1.5f);
    EXPECT_TRUE(host.check().IsOpenWindow());
    EXPECT_TRUE(peer(2).check().IsOpenWindow());
    StepSeconds(1.0f);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(peer(i).check().IsOpenWindow()) << i;
        EXPECT_FALSE(Traveling(peer(i))) << i;
    }
}

// The host travels while it is alone, and only then does the second peer join. The newcomer has to
// receive the seed and the island without any readiness check being answered.
TEST_F(IslandRoomTest, APlayerJoiningTheGroupOnAnIslandGoesThereWithTheSameSeedAndKeepsItsPages) {
    Meet(1);
    Peer& host = peer(0);
    host.islands().TryTravelIsland(Route(Size::Medium, Type::Island4), true, -1);
    ASSERT_TRUE(Traveling(host));
    Peer& late = Join();
    // The page matches the trip's size and type, so it is just the page that a trip could use up.
    // It has to survive, because this peer didn't start the trip.
    late.PutPage(2, Route(Size::Medium, Type::Island4));
    ASSERT_TRUE(StepUntil([&] { return Traveling(late); }));
    EXPECT_EQ(late.islands().GenerateSeed, host.islands().GenerateSeed);
    EXPECT_EQ(late.islands().LoadedIslandType(), Type::Island4);
    EXPECT_FALSE(late.islands().removeRouteList || late.islands().isInitiator);
    // The page count is read half a second after arrival, so that a removal that came a little
    // later would still be noticed.
    StepSeconds(0.5f);
    EXPECT_EQ(late.PageCount(), 1);
}

// Each peer builds its own pier, and the ids must be equal because the message names the gate by
// id and child index. With different ids, the second peer couldn't match the call to its own gate.
TEST_F(IslandRoomTest, TwoPierUsesOpenAndCloseItOnBothPeers) {
    Meet(2);
    std::vector<PierBaseBuilding*> piers;
    for (size_t i = 0; i < 2; ++i)
        piers.push_back(
            &static_cast<PierBaseBuilding&>(peer(i).Built(BuildItemId::Pier, {8.0f, 0.0f, 0.0f})));
    ASSERT_EQ(piers[0]->id, piers[1]->id);
    // One use has two halves: the host's gate is operated directly, and the same interaction goes
    // to the others as a message. The first half alone would leave the second peer's pier
    // unchanged. The two seconds let the message arrive and the gate finish before the state is
    // read.
    const auto use = [&] {
        Peer& host = peer(0);
        host.app();
        Player& player = host.player();
        PierInteractionObject& gate = *piers[0]->_pierInteractionObject;
        gate.Interact(player, true);
        player.GetComponent<engine::NetworkView>()->RPC("RPC_InteractWithObject", engine::RpcTarget::Others,
                                                        static_cast<int32_t>(gate.id), gate.ChildIndex(), 0,
                                                        0, 0, 0, std::string());
        StepSeconds(2.0f);
    };
    use();
    for (size_t i = 0; i < 2; ++i) {
        peer(i).app();
        EXPECT_TRUE(piers[i]->IsOpen()) << i;
        EXPECT_TRUE(peer(i).saves().SavingData.piers.front().isOpen) << i;
    }
    use();
    for (size_t i = 0; i < 2; ++i) {
        peer(i).app();
        EXPECT_FALSE(piers[i]->IsOpen()) << i;
    }
}

// All messages come from the guest's player and carry 7 as the seed, a value that the host must
// not have taken over at the end. They try an island type out of range, a plain number in place of
// a route, and island data from a peer that isn't the master.
TEST_F(IslandRoomTest, TripMessagesAreCheckedForTheirSenderAndTheirRoute) {
    Meet(2);
    Peer& host = peer(0);
    Peer& guest = peer(1);
    guest.app();
    engine::NetworkView& channel = *guest.player().GetComponent<engine::NetworkView>();
    const auto send = [&](const char* method, engine::NetValue route) {
        guest.app();
        channel.RPC(method, engine::RpcTarget::Others, std::move(route), int32_t{7}, int32_t{-1});
        StepSeconds(0.3f);
    };
    IslandRouteListData unknown = Route(Size::Small, Type::Island1);
    // Forces a type that the enum doesn't have. The network form accepts types only up to 10, so
    // 42 can't be turned back into a route on the receiving side.
    unknown.islandType = static_cast<Type>(42);
    send("RPC_TryTravelIsland", engine::NetValue::Custom(island_route::kNetworkTypeCode, unknown));
    send("RPC_TryTravelIsland", engine::NetValue(int32_t{3}));
    EXPECT_TRUE(
        host.log().Contains("RPC_TryTravelIsland without an island route", engine::LogLevel::Warning));
    // This route is well formed, unlike the two before it, so only the sender can be the reason
    // for refusing it.
    guest.app();
    channel.RPC("RPC_SendIslandData", engine::RpcTarget::Others,
                engine::NetValue::Custom(island_route::kNetworkTypeCode, Route(Size::Small, Type::Island1)),
                int32_t{7});
    StepSeconds(0.3f);
    EXPECT_FALSE(Traveling(host)) << "no unknown island, no route-less trip, no island data but the master's";
    EXPECT_NE(host.islands().GenerateSeed, 7);
}

}  // namespace
}  // namespace islands_test
