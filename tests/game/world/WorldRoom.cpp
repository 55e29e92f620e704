/*
 * Puts two apps of one process into the room "raft" on a shared loopback network: peer 0 creates
 * it and peer 1 joins. The room service and the other singletons answer for the current app, so
 * Enter comes before any use of them. StepBoth walks through both apps and then gives the caller
 * its app back.
 */
#include "tests/game/world/WorldRoom.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/net/RoomService.hpp"
#include "game/network/LobbyController.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TestApp.hpp"

namespace world_test {

WorldRoom::WorldRoom(const std::function<void()>& scene) {
    network_ = std::make_shared<engine::LoopbackNetwork>();
    network_->AddServer("eu-server");
    for (size_t peer = 0; peer < 2; ++peer) {
        folders_.push_back(std::make_unique<testing_support::TempFolder>());
        apps_.push_back(
            std::make_unique<engine::App>(testing_support::TestAppOptions(folders_.back()->path())));
        engine::App& app = Enter(peer);
        app.log().SetStderr(false);
        app.log().StartCapture();
        NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
        LobbyController::room().isMasterClient = peer == 0;
        testing_support::ConnectToLoopbackServer(app, network_, "user-" + std::to_string(peer));
        engine::RoomService& rooms = engine::RoomService::Get();
        EXPECT_TRUE(peer == 0 ? rooms.CreateRoom("raft", {}) : rooms.JoinRoom("raft"));
        // Waits at most 100 frames. While peer 1 joins, peer 0 is stepped too, because apps_
        // already holds both.
        for (int frame = 0; frame < 100 && !rooms.InRoom(); ++frame) StepBoth(1), Enter(peer);
        EXPECT_TRUE(rooms.InRoom()) << "peer " << peer << " did not enter the room";
        // Runs with this peer current and in the room, so what it creates belongs to this peer's
        // app.
        scene();
    }
    StepBoth(3);
}

WorldRoom::~WorldRoom() {
    while (!apps_.empty()) {
        // An app is destroyed while it is the current one, so its teardown finds its own
        // singletons.
        apps_.back()->MakeCurrent();
        apps_.pop_back();
    }
}

engine::App& WorldRoom::Enter(size_t peer) {
    apps_[peer]->MakeCurrent();
    return *apps_[peer];
}

void WorldRoom::StepBoth(int frames) {
    engine::App* current = engine::App::CurrentOrNull();
    for (int frame = 0; frame < frames; ++frame)
        for (auto& app : apps_) {
            app->MakeCurrent();
            app->Step();
        }
    if (current) current->MakeCurrent();
}

}  // namespace world_test
