// Objects switched on and off by view id through the room-message channel, between a host and a
// guest on the loopback room.
#include <gtest/gtest.h>

#include <vector>

#include "CoopRoom.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/items/BasePickable.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/FirstPersonController.hpp"

namespace network_test {
namespace {

using ChannelActivationTest = CoopRoomTest;

TEST_F(ChannelActivationTest, AnOwnerSwitchesItsViewsObjectEverywhereButNotAnotherPlayers) {
    Player& host = host_->player();
    // This is the id of the body's own view, while the message travels on the player's channel, so
    // the receiver has to look the body up by id.
    const int32_t body = host.fpsController->GetComponent<engine::NetworkView>()->viewId();
    // The sender's own object switches at once, without a step; the guest's copy follows when the
    // message arrives.
    host.AdditionalRPCs->SetActivePV(body, false);
    EXPECT_FALSE(host.fpsController->gameObject().activeSelf());
    Player& copy = *guest_->CopyOf(*host_);
    ASSERT_TRUE(StepUntil([&] { return !copy.fpsController->gameObject().activeSelf(); }));
    EXPECT_TRUE(guest_->app().log().Contains("RPC_SetActivePV " + std::to_string(body) + " False"));

    // The guest's try at the host's body on the guest's own channel changes nothing there.
    guest_->app();
    // Sending the raw call goes around SetActivePV, so the ownership check on the receiving side
    // is what gets tested.
    guest_->player().GetComponent<engine::NetworkView>()->RPC("RPC_SetActivePV", engine::RpcTarget::Others,
                                                              body, true);
    // No change is expected, so there is no condition to wait for; a fixed number of frames lets
    // the message arrive.
    StepFrames(10);
    EXPECT_FALSE(host.fpsController->gameObject().activeSelf());
    EXPECT_TRUE(host_->app().log().Contains("RPC_SetActivePV for a view its sender does not own",
                                            engine::LogLevel::Warning));

    // The bare app() calls are made for their effect: the two games share one process, and one
    // precedes each switch of side.
    host_->app();
    host.AdditionalRPCs->SetActivePV(body, true);
    EXPECT_TRUE(host.fpsController->gameObject().activeSelf()) << "a switched-off view is still found";
    EXPECT_TRUE(StepUntil([&] { return copy.fpsController->gameObject().activeSelf(); }));
    host_->app();
    // An id that belongs to no view is logged as an error, unlike the warning for a sender who is
    // not the owner.
    host.AdditionalRPCs->SetActivePV(987654, true);
    EXPECT_TRUE(host_->app().log().Contains("RPC_SetActivePV view with id 987654 not found",
                                            engine::LogLevel::Error));
}

}  // namespace
}  // namespace network_test

namespace network_test {
namespace {

// Pickables numbered 0 to 3 on the guest's island.
std::vector<engine::Ref<BasePickable>> Pickables() {
    // The references turn false once their object is destroyed, which is how the test sees a
    // removal. The objects are created in the current game, so the guest's must be selected first.
    std::vector<engine::Ref<BasePickable>> made;
    for (int32_t id = 0; id < 4; ++id) {
        BasePickable& pickable = engine::SceneObject::Create("Pickable").AddComponent<BasePickable>();
        pickable.internalId = id;
        made.emplace_back(pickable);
    }
    return made;
}

// The flag gives the list its meaning: with true the listed ids are removed, so {1, 3} leaves 0
// and 2; with false they are the ones kept, so {2} then removes 0.
TEST_F(ChannelActivationTest, TheMastersIslandCatchUpRemovesThePickablesGoneThereAndNoOneElsesDoes) {
    guest_->app();
    const std::vector<engine::Ref<BasePickable>> pickables = Pickables();
    AdditionalRPCs& hostsCopy = *host_->CopyOf(*guest_)->AdditionalRPCs;
    host_->app();
    // The host's copy of the guest's player is owned by the guest, so the view's owner is the one
    // player this catch-up is addressed to.
    const engine::RoomPlayer guest = *hostsCopy.GetComponent<engine::NetworkView>()->owner();
    hostsCopy.GetComponent<engine::NetworkView>()->RPC("RPC_ClearPickableObjectsBytes", guest,
                                                       engine::Bytes{1, 3}, true);
    ASSERT_TRUE(StepUntil([&] { return !pickables[1] && !pickables[3]; }));
    EXPECT_TRUE(pickables[0] && pickables[2]);

    // A member that is not the master may not send it.
    guest_->app();
    // The guest sends through its copy of the host's player, and the host drops the call on
    // arrival.
    guest_->CopyOf(*host_)->GetComponent<engine::NetworkView>()->RPC(
        "RPC_ClearPickableObjectsShorts", engine::RpcTarget::Others, std::vector<int16_t>{0}, true);
    StepFrames(10);
    EXPECT_TRUE(host_->app().log().Contains("Dropped remote call 'RPC_ClearPickableObjectsShorts'",
                                            engine::LogLevel::Warning));
    host_->app();
    // The same catch-up with its ids as 16-bit numbers instead of bytes.
    hostsCopy.GetComponent<engine::NetworkView>()->RPC("RPC_ClearPickableObjectsShorts", guest,
                                                       std::vector<int16_t>{2}, false);
    ASSERT_TRUE(StepUntil([&] { return !pickables[0]; })) << "not kept: only id 2 stays";
    EXPECT_TRUE(pickables[2]);
}

}  // namespace
}  // namespace network_test
