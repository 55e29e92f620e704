/*
 * Runs the booted game as host of a loopback room and checks who clears the room's network objects
 * when a scene trip starts: the master does, a guest does not. SetUp connects, creates the room
 * and instantiates one crate that scene loads leave alone. A test then starts the trip of its row
 * and steps frames with StepUntil while watching the crate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/network/LobbyController.hpp"
#include "game/network/NetTemplatePool.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/game/core/BootedGameTest.hpp"
#include "tests/support/LoopbackRoomServer.hpp"

namespace core_test {
namespace {

using Torvane::SceneController;

struct TripCase {
    std::string name;
    std::function<void(SceneController&)> start;
};

// The booted game as the master of a room on an in-process room server, with one network object.
class RoomSceneFlowTest : public BootedGameTest, public testing::WithParamInterface<TripCase> {
protected:
    void SetUp() override {
        // The steps build on each other: boot, connect, create the room, and wait for InRoom
        // before instantiating the crate, because entering the room can take several frames.
        Boot();
        network_ = testing_support::ConnectToLoopbackServer(app(), "host");
        engine::RoomService& rooms = engine::RoomService::Get();
        ASSERT_TRUE(rooms.IsConnectedAndReady());
        ASSERT_TRUE(rooms.CreateRoom("raft", {}));
        ASSERT_TRUE(StepUntil([&] { return rooms.InRoom(); }));
        // Asks the room service on each call instead of giving a fixed answer, so the game sees
        // when the room is left.
        NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };

        app().templates().Register(
            "Crate", [](engine::SceneObject& root) { root.AddComponent<engine::NetworkView>(); });
        NetTemplatePool::Register("Crate");
        engine::SceneObject* crate = rooms.Instantiate("Crate", {}, engine::kIdentityRotation);
        ASSERT_NE(crate, nullptr);
        engine::DontDestroyOnLoad(*crate);  // so only the room can remove it
        crate_ = *crate;
    }

    // Destroyed, or handed back to the room's pool.
    bool CrateGone() const { return !crate_ || !crate_->activeInHierarchy(); }

    // Tests the condition before each step and once more after the last, so one met in frame 200
    // still counts. If it already holds, no frame is run.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 200 && !done(); ++frame) app().Step();
        return done();
    }

    std::shared_ptr<engine::LoopbackNetwork> network_;
    engine::Ref<engine::SceneObject> crate_;
};

TEST_P(RoomSceneFlowTest, TheMasterDestroysTheRoomsNetworkObjectsWhenTheTripStarts) {
    ASSERT_TRUE(crate_);
    GetParam().start(*SceneController::Instance());
    EXPECT_TRUE(StepUntil([this] { return CrateGone(); })) << "removed for every member of the room";
    EXPECT_FALSE(log().Contains("DestroyAll", engine::LogLevel::Error));
}

TEST_P(RoomSceneFlowTest, AGuestLeavesTheRoomsNetworkObjectsToTheMaster) {
    // Changes just the lobby's record; the client still created the room on the service. The game
    // therefore has to go by this record when it decides whether to clear the room.
    LobbyController::room().isMasterClient = false;
    GetParam().start(*SceneController::Instance());
    // A negative check runs the full 200 frames, which gives the trip time to remove the crate if
    // it were going to.
    EXPECT_FALSE(StepUntil([this] { return CrateGone(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Trips, RoomSceneFlowTest,
    testing::Values(TripCase{"ToTheIsland",
                             [](SceneController& scenes) {
                                 // The island load is a routine and needs an object to run it,
                                 // here the island manager; the raft trip is a plain call.
                                 IslandManager::Instance()->StartRoutine(scenes.LoadIslandScene());
                             }},
                    TripCase{"BackToTheRaft", [](SceneController& scenes) { scenes.LoadDovoScene(); }}),
    [](const testing::TestParamInfo<TripCase>& info) { return info.param.name; });

}  // namespace
}  // namespace core_test
