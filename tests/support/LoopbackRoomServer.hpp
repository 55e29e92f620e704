#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/RoomService.hpp"

namespace testing_support {

// Connects the app's room service, as `userId` when given, to an in-process server of the region "eu",
// stepping the app until it is ready (a test failure after 20 frames). The network lives as long as
// the returned pointer.
std::shared_ptr<engine::LoopbackNetwork> ConnectToLoopbackServer(engine::App& app,
                                                                 const std::string& userId = {});
// The same on a network made by an earlier call, so that several apps meet on one server.
void ConnectToLoopbackServer(engine::App& app, const std::shared_ptr<engine::LoopbackNetwork>& network,
                             const std::string& userId);

// The host creates the room "raft" and the guest joins it; `stepUntil` steps both peers until its
// condition holds. A peer's `app()` makes its app current. Test failures when either stays outside.
template <class Peer>
void MeetInRoom(Peer& host, Peer& guest, const std::function<bool(const std::function<bool()>&)>& stepUntil) {
    const auto inRoom = [](Peer& peer) {
        peer.app();
        return engine::RoomService::Get().InRoom();
    };
    host.app();
    ASSERT_TRUE(engine::RoomService::Get().CreateRoom("raft", {}));
    ASSERT_TRUE(stepUntil([&] { return inRoom(host); }));
    guest.app();
    ASSERT_TRUE(engine::RoomService::Get().JoinRoom("raft"));
    ASSERT_TRUE(stepUntil([&] { return inRoom(guest); }));
}

}  // namespace testing_support
