/*
 * Tests cables between zip line posts: where a ride ends, who may hook on, how posts are joined,
 * and how cables are removed, loaded and shown on another peer. Post puts a post's cable point at
 * an exact place; Cable makes a ride directly, while UsePost goes through connecting as a player
 * does, first the start post and then the end post. The direction comes from the rounded heights
 * of the two cable points, with the rider's facing as the tie-break. The last tests add the guest,
 * whose connection and ride the master must mirror, and messages that it must ignore.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/building/removing/RemoveWithStanding.hpp"
#include "game/devices/ZipLineInteractionTrigger.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"
#include "game/devices/zipline/ZipLineBuildingInteraction.hpp"
#include "game/devices/zipline/ZipLineHook.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "tests/game/devices/DevicesRoom.hpp"

namespace devices_test {
namespace {

using Torvane::Building::ZipLineBaseBuilding;

class ZipLineTest : public DevicesRoomTest {
protected:
    // A post on the peer whose cable point stands at (x, height, 0).
    static ZipLineBaseBuilding& Post(Peer& peer, float x, float height) {
        // The post is built at the origin to measure how far its cable point stands from its root.
        // The root is then set back by that offset, so the cable point itself lands on the wanted
        // height, which the rounding cases depend on.
        auto& post =
            static_cast<ZipLineBaseBuilding&>(peer.Built(BuildItemId::ZipLine, engine::Vector3{0.0f}));
        const engine::Vector3 lift = post.LinePointPosition() - post.transform().position();
        post.transform().SetPosition(engine::Vector3{x, height, 0.0f} - lift);
        return post;
    }
    // The ride of a cable made straight from the posts, as a load makes it.
    static ZipLineInteractionTrigger& Cable(ZipLineBaseBuilding& from, ZipLineBaseBuilding& to) {
        const GameplayConst gameplay;
        engine::Transform* rope = WorldCreatorHelper::CreateRope(&from, &to, gameplay);
        return *rope->gameObject().GetComponent<ZipLineInteractionTrigger>();
    }
    // The peer's player uses the post at once, as a press would.
    static void UsePost(Peer& peer, ZipLineBaseBuilding& post) {
        // The peer is made current first, since the use works on that peer's player and save.
        peer.app();
        post.GetComponentInChildren<ZipLineBuildingInteraction>(true)->Interact(peer.player(), true);
    }
    // The peer's player stands at the place, facing along the direction.
    static FirstPersonController& StandAt(Peer& peer, const engine::Vector3& at,
                                          const engine::Vector3& facing = engine::Vector3{0.0f, 0.0f, 1.0f}) {
        peer.app();
        FirstPersonController& body = *peer.player().fpsController;
        body.transform().SetPosition(at);
        // The body itself is turned, not only the camera, because GetEndPoint is given the body.
        body.transform().SetRotation(engine::LookRotation(facing));
        return body;
    }
};

TEST_F(ZipLineTest, ARideEndsAtThePostWithTheLowerRoundedHeight) {
    // Heights are rounded halves to even: 4.5 is 4 and 5.5 is 6.
    const struct {
        // The pairs cover a lower post on either side. 5.5 and 4.6 round to 6 and 5, so the second
        // is lower; 4.5 and 5.4 round to 4 and 5, so the first is. Rounding 4.5 up would make that
        // last pair equal and let the facing decide.
        float first, second;
        bool firstIsLower;
    } cases[]{{5.2f, 2.7f, false}, {2.7f, 5.2f, true},  {4.6f, 3.4f, false},
              {3.4f, 4.6f, true},  {5.5f, 4.6f, false}, {4.5f, 5.4f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " to " << c.second);
        host_->app();
        ZipLineBaseBuilding& first = Post(*host_, 0.0f, c.first);
        ZipLineBaseBuilding& second = Post(*host_, 8.0f, c.second);
        ZipLineInteractionTrigger& line = Cable(first, second);
        const engine::Vector3 lower = (c.firstIsLower ? first : second).LinePointPosition();
        // With unequal heights neither the place on the cable nor the facing may matter, so each
        // pair is tried at three places and in both directions.
        for (const float x : {2.0f, 4.0f, 6.0f}) {
            for (const float facing : {1.0f, -1.0f}) {
                const FirstPersonController& body =
                    StandAt(*host_, engine::Vector3{x, 3.0f, 0.0f}, engine::Vector3{facing, 0.0f, 0.0f});
                EXPECT_EQ(line.GetEndPoint(body), lower) << "hooked at " << x << " facing " << facing;
            }
        }
    }
}

TEST_F(ZipLineTest, ARideBetweenRoundedHeightsFiveAndThreeArrivesAtThree) {
    // The lower post is tried as both the first and the second end of the cable, because the ride
    // must go down either way.
    for (const bool highFirst : {true, false}) {
        SCOPED_TRACE(highFirst ? "the high post first" : "the low post first");
        host_->app();
        ZipLineBaseBuilding& high = Post(*host_, 0.0f, 5.2f);
        ZipLineBaseBuilding& low = Post(*host_, 6.0f, 2.8f);
        ZipLineInteractionTrigger& line = highFirst ? Cable(high, low) : Cable(low, high);
        // The rider starts near the high post at x = 0, so most of the cable lies ahead.
        FirstPersonController& body = StandAt(*host_, engine::Vector3{1.0f, 5.0f, 0.0f});
        line.Interact(host_->player(), true);
        ASSERT_TRUE(body.IsZipping());
        ASSERT_TRUE(line._zipHookObject);
        // A reference of its own lets the test see the hook disappear after the ride.
        const engine::Ref<ZipLineHook> hook = line._zipHookObject;
        // The ride crosses most of the cable, so the wait is given its own limit of 400.
        ASSERT_TRUE(StepUntil([&] { return !body.IsZipping(); }, 400)) << "the ride arrives";
        host_->app();
        EXPECT_LT(glm::length(body.transform().position() - low.LinePointPosition()), 1.5f);
        EXPECT_FALSE(hook) << "the hook goes at the arrival";
        // During the ride the body hangs under the hook, so it must be back under the player
        // before the hook goes.
        EXPECT_EQ(&body.transform().parent()->gameObject(), &host_->player().gameObject());
        EXPECT_FALSE(host_->player().Interactions->lastInteractionObject);
    }
}

TEST_F(ZipLineTest, TheRiderHangsFromTheAttachPointOfTheCurrentView) {
    host_->app();
    ZipLineBaseBuilding& high = Post(*host_, 0.0f, 5.2f);
    ZipLineBaseBuilding& low = Post(*host_, 6.0f, 2.8f);
    ZipLineInteractionTrigger& line = Cable(high, low);
    FirstPersonController& body = StandAt(*host_, engine::Vector3{1.0f, 5.0f, 0.0f});
    line.Interact(host_->player(), true);
    ASSERT_TRUE(line._zipHookObject);
    ZipLineHook& hook = *line._zipHookObject;
    // The third-person view comes first and the first-person view after it, so the rider has to
    // change containers during the same ride.
    const struct {
        CameraViewType view;
        engine::Transform* container;
        int32_t layerMask;
    } cases[]{{CameraViewType::TPS, hook.tpsContainer.get(), z_Layers::lmDefault},
              {CameraViewType::FPS, hook.fpsContainer.get(), z_Layers::lmHandWeapon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.view));
        // The event is raised directly, which tests the hook's answer to a view change without
        // switching the camera.
        PlayerCameraControl::PlayerCameraChanged().Raise(c.view);
        EXPECT_EQ(body.transform().parent(), c.container);
        // A zero local position means that the body sits exactly on the container and keeps no
        // offset from the previous one.
        EXPECT_EQ(body.transform().localPosition(), engine::Vector3{0.0f});
        // The hook model has a layer index while the constants are masks, hence the shift before
        // comparing.
        EXPECT_EQ(1 << hook.model->layer(), c.layerMask);
    }
}

TEST_F(ZipLineTest, AtEqualRoundedHeightsTheRideGoesWhereTheRiderFaces) {
    host_->app();
    // 4.2 and 3.8 both round to 4, so the ride counts as level although the first post is really
    // 0.4 higher.
    ZipLineBaseBuilding& first = Post(*host_, 0.0f, 4.2f);
    ZipLineBaseBuilding& second = Post(*host_, 8.0f, 3.8f);
    ZipLineInteractionTrigger& line = Cable(first, second);
    // The diagonal cases show that the part of the facing along the cable decides: with z = 1 in
    // both, the sign of x still picks the post.
    const struct {
        engine::Vector3 facing;
        ZipLineBaseBuilding* end;
    } cases[]{{{1.0f, 0.0f, 0.0f}, &second},
              {{-1.0f, 0.0f, 0.0f}, &first},
              {{1.0f, 0.0f, 1.0f}, &second},
              {{-1.0f, 0.0f, 1.0f}, &first}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing x " << c.facing.x);
        const FirstPersonController& body = StandAt(*host_, engine::Vector3{4.0f, 3.0f, 0.0f}, c.facing);
        EXPECT_EQ(line.GetEndPoint(body), c.end->LinePointPosition());
    }
}

TEST_F(ZipLineTest, NobodyHooksOnWithinTheArrivalDistanceOfTheLowerPost) {
    host_->app();
    ZipLineBaseBuilding& high = Post(*host_, 0.0f, 5.0f);
    ZipLineBaseBuilding& low = Post(*host_, 4.0f, 3.0f);
    ZipLineInteractionTrigger& line = Cable(high, low);
    // A unit vector down the cable, so the distances in the table are real lengths from the lower
    // post.
    const engine::Vector3 down = glm::normalize(low.LinePointPosition() - high.LinePointPosition());
    const struct {
        float fromLow;  // along the cable from the lower post's cable point
        // The limit lies between 0.39 and 0.5. The cable is only about 4.5 long, so 40 is far
        // beyond the high post and is still accepted: only nearness to the lower end counts.
        bool attaches;
    } cases[]{{0.0f, false}, {0.3f, false}, {0.39f, false}, {0.5f, true}, {2.0f, true}, {40.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromLow << " from the lower post");
        const engine::Vector3 at = low.LinePointPosition() - down * c.fromLow;
        EXPECT_EQ(line.CanAttach(at), c.attaches);
    }
    // Past the lower post there is no way down left, so being 3 away does not help.
    EXPECT_FALSE(line.CanAttach(low.LinePointPosition() + down * 3.0f)) << "beyond the lower post";

    // The same rule through a real use: at 0.2 from the post the player neither starts to ride nor
    // gets a hook.
    FirstPersonController& body = StandAt(*host_, low.LinePointPosition() - down * 0.2f);
    line.Interact(host_->player(), true);
    EXPECT_FALSE(body.IsZipping());
    EXPECT_FALSE(line._zipHookObject);

    // 3.0 and 3.1 both round to 3, so even a place right at a post is allowed on this cable.
    ZipLineBaseBuilding& level = Post(*host_, 8.0f, 3.1f);
    EXPECT_TRUE(Cable(low, level).CanAttach(low.LinePointPosition())) << "equal heights have no lower post";
}

TEST_F(ZipLineTest, RemovingAPostDropsItsCablesAndConnectionsFromTheSave) {
    host_->app();
    ZipLineBaseBuilding& a = Post(*host_, 0.0f, 5.0f);
    ZipLineBaseBuilding& b = Post(*host_, 4.0f, 3.0f);
    ZipLineBaseBuilding& c = Post(*host_, 8.0f, 1.0f);
    // The ids are copied now because b is gone by the time they are compared.
    const int32_t aId = a.id, bId = b.id, cId = c.id;
    // The order fixes the indexes used below: cables 0 and 1 touch b, once as the end of a and
    // once as the end of c, and cable 2 joins a and c.
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&c, &b}, std::pair{&a, &c}}) {
        UsePost(*host_, *from);
        UsePost(*host_, *to);
    }
    SaveLoadManager& saves = host_->saves();
    ASSERT_EQ(saves.SavingData.zipLineConnections.size(), 3u);
    // The connections of b leave the save with it, so the cables are kept here to see what becomes
    // of them.
    std::vector<engine::Ref<engine::SceneObject>> cables;
    for (const ZipLineConnection& connection : saves.SavingData.zipLineConnections)
        cables.push_back(connection.cable);

    Torvane::Building::RemoveWithStanding(b, saves.SavingData, false);
    // One step lets the removed objects go before the references are tested.
    host_->app().Step();
    ASSERT_EQ(saves.SavingData.zipLineConnections.size(), 1u);
    // The surviving connection has moved from index 2 to 0 and keeps its direction from a to c.
    EXPECT_EQ(saves.SavingData.zipLineConnections[0].from, aId);
    EXPECT_EQ(saves.SavingData.zipLineConnections[0].to, cId);
    EXPECT_FALSE(cables[0]);
    EXPECT_FALSE(cables[1]);
    EXPECT_TRUE(cables[2]) << "the cable between the other posts stays";
    for (const SBIZipLine& record : saves.SavingData.zipBases) EXPECT_NE(record.id, bId);
}

TEST_F(ZipLineTest, ConnectingMakesNoSecondCableAndTheStartPostAgainEndsTheMode) {
    host_->app();
    ZipLineBaseBuilding& a = Post(*host_, 0.0f, 5.0f);
    ZipLineBaseBuilding& b = Post(*host_, 4.0f, 3.0f);
    Interactions& interactions = *host_->player().Interactions;
    UsePost(*host_, a);
    // The second use of the same post cancels the connecting instead of joining the post to
    // itself.
    UsePost(*host_, a);
    EXPECT_FALSE(interactions.zipLineConnectedMode);
    EXPECT_TRUE(host_->saves().SavingData.zipLineConnections.empty());

    UsePost(*host_, a);
    UsePost(*host_, b);
    ASSERT_EQ(host_->saves().SavingData.zipLineConnections.size(), 1u);
    ZipLineBaseBuilding& c = Post(*host_, 8.0f, 1.0f);
    // Connecting now starts from b, the end of the existing cable, so the check on a tests the
    // pair in reverse.
    UsePost(*host_, b);
    auto& useA = *a.GetComponentInChildren<ZipLineBuildingInteraction>(true);
    auto& useC = *c.GetComponentInChildren<ZipLineBuildingInteraction>(true);
    EXPECT_FALSE(useA.CanInteract(1.0f, host_->player())) << "a and b are joined already, either way";
    EXPECT_TRUE(useC.CanInteract(1.0f, host_->player()));
}

TEST_F(ZipLineTest, ALoadRebuildsTheCablesOfConnectionsWhosePostsStand) {
    host_->app();
    ZipLineBaseBuilding& a = Post(*host_, 0.0f, 5.0f);
    ZipLineBaseBuilding& b = Post(*host_, 4.0f, 3.0f);
    SavingData& world = host_->saves().SavingData;
    world.zipLineConnections.push_back(ZipLineConnection{a.id, b.id, {}});
    // No post has the id 999, so this connection cannot get a cable. It must neither stop the load
    // nor be dropped from the list.
    world.zipLineConnections.push_back(ZipLineConnection{a.id, 999, {}});
    WorldCreatorHelper builder(world, false);
    // Only the ids are given in the list; the helper finds the standing posts by them and fills in
    // the cable.
    builder.ConnectZipLines(GameplayConst{});
    ASSERT_TRUE(world.zipLineConnections[0].cable);
    auto* ride = world.zipLineConnections[0].cable->GetComponent<ZipLineInteractionTrigger>();
    ASSERT_NE(ride, nullptr);
    // The first post of the connection is the start of the cable, and the check depends on that
    // order.
    EXPECT_TRUE(ride->CheckZipLines(&a, &b));
    EXPECT_FALSE(ride->CheckZipLines(&b, &a)) << "a cable runs from its first post";
    EXPECT_FALSE(world.zipLineConnections[1].cable);
    EXPECT_EQ(world.zipLineConnections.size(), 2u) << "a connection without its post stays listed";
}

TEST_F(ZipLineTest, AGuestsConnectionAppearsOnTheMasterWhichShowsTheGuestsHookUntilTheArrival) {
    ZipLineBaseBuilding& hostHigh = Post(*host_, 0.0f, 5.2f);
    ZipLineBaseBuilding& hostLow = Post(*host_, 6.0f, 2.8f);
    // The third post is built last on the host, so the high and low posts are built in the same
    // order on both peers and can share their ids.
    ZipLineBaseBuilding& hostThird = Post(*host_, -6.0f, 2.8f);
    ZipLineBaseBuilding& guestHigh = Post(*guest_, 0.0f, 5.2f);
    ZipLineBaseBuilding& guestLow = Post(*guest_, 6.0f, 2.8f);
    ASSERT_EQ(hostHigh.id, guestHigh.id);
    // The host is left halfway through connecting, to show that a connection arriving from the
    // guest ends it.
    UsePost(*host_, hostThird);
    ASSERT_TRUE(host_->player().Interactions->zipLineConnectedMode);

    UsePost(*guest_, guestHigh);
    UsePost(*guest_, guestLow);
    // The guest's connection travels by message, so the host's save gets it only after some steps.
    ASSERT_TRUE(StepUntil([&] { return !host_->saves().SavingData.zipLineConnections.empty(); }));
    host_->app();
    const ZipLineConnection& connection = host_->saves().SavingData.zipLineConnections.front();
    EXPECT_EQ(connection.from, hostHigh.id);
    EXPECT_EQ(connection.to, hostLow.id);
    ASSERT_TRUE(connection.cable);
    EXPECT_FALSE(host_->player().Interactions->zipLineConnectedMode) << "the master's own connecting ends";
    auto& hostRide = *connection.cable->GetComponent<ZipLineInteractionTrigger>();

    guest_->app();
    ASSERT_EQ(guest_->saves().SavingData.zipLineConnections.size(), 1u);
    auto& guestRide = *guest_->saves()
                           .SavingData.zipLineConnections.front()
                           .cable->GetComponent<ZipLineInteractionTrigger>();
    FirstPersonController& rider = StandAt(*guest_, engine::Vector3{1.0f, 5.0f, 0.0f});
    guestRide.Interact(guest_->player(), true);
    ASSERT_TRUE(rider.IsZipping());

    host_->app();
    // The host sees the guest as a copy, and it is this copy that must look as if it rides.
    const FirstPersonController& copy = *host_->CopyOf(guest_->player()).fpsController;
    // The ride on the master lists the players hanging on it. An entry appears once the guest's
    // start has arrived.
    ASSERT_TRUE(StepUntil([&] { return !hostRide.player2zip.empty(); }));
    host_->app();
    const engine::Ref<engine::SceneObject> hook = hostRide.player2zip.front().second;
    ASSERT_TRUE(hook);
    // Here the hook hangs under the copy, the reverse of the rider's own peer, where the body
    // hangs under the hook.
    EXPECT_EQ(hook->transform().parent(), &copy.transform());
    EXPECT_TRUE(copy.IsZipping());
    EXPECT_TRUE(StepUntil([&] { return !rider.IsZipping(); }, 400)) << "the guest arrives";
    // The guest's arrival has to reach the host too before the entry is taken off.
    ASSERT_TRUE(StepUntil([&] { return hostRide.player2zip.empty(); }));
    // One more step lets the hook's removal take effect before the reference is read.
    StepBoth(1);
    EXPECT_FALSE(hook);
    EXPECT_FALSE(copy.IsZipping());
}

TEST_F(ZipLineTest, MalformedOrForeignZipLineMessagesChangeNothing) {
    ZipLineBaseBuilding& hostHigh = Post(*host_, 0.0f, 5.2f);
    ZipLineBaseBuilding& hostLow = Post(*host_, 6.0f, 2.8f);
    host_->app();
    auto& use = *hostLow.GetComponentInChildren<ZipLineBuildingInteraction>(true);
    // Nothing at all, a single id, a number that is not whole, and text in place of an id: each
    // must be turned down before a post is looked up.
    const engine::ObjectArray payloads[]{
        {}, {hostHigh.id}, {hostHigh.id, 1.5f}, {std::string("1"), hostLow.id}};
    for (const engine::ObjectArray& payload : payloads) {
        SCOPED_TRACE(engine::ToString(payload));
        // Cleared for each payload, so the warning must come from this one and not from the one
        // before.
        host_->log().ClearCapture();
        use.RPC_Interact(payload);
        EXPECT_TRUE(host_->saves().SavingData.zipLineConnections.empty());
        EXPECT_TRUE(host_->log().Contains("two post ids", engine::LogLevel::Warning));
    }

    // A real cable from high to low exists, so a message that got through would have a ride to
    // show up on.
    ZipLineInteractionTrigger& hostRide = Cable(hostHigh, hostLow);
    guest_->app();
    Player& hostCopy = guest_->CopyOf(host_->player());
    // Sent on the guest's copy of the host's player, a channel that the guest does not own; the
    // ids themselves are right.
    hostCopy.GetComponent<engine::NetworkView>()->RPC("RPC_UpdateZipLineAnimation", engine::RpcTarget::Others,
                                                      hostHigh.id, hostLow.id, false);
    // Sent on the guest's own channel, but from low to high. The cable runs the other way, so it
    // does not match.
    guest_->player().AdditionalRPCs->UpdateZipLineAnimation(hostLow.id, hostHigh.id, false);
    // The right ids and the right owner, but the last argument is left out.
    guest_->player().GetComponent<engine::NetworkView>()->RPC(
        "RPC_UpdateZipLineAnimation", engine::RpcTarget::Others, hostHigh.id, hostLow.id);
    // The steps give all three messages time to arrive, so an empty list means that they were
    // refused and not merely late.
    StepBoth(5);
    EXPECT_TRUE(hostRide.player2zip.empty())
        << "from a player who does not own the channel, the wrong way or short";
    EXPECT_TRUE(host_->log().Contains("the sender may not send it", engine::LogLevel::Warning));
    EXPECT_TRUE(host_->log().Contains("wrong arguments", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace devices_test
