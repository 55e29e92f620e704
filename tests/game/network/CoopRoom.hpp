#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Object.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/support/TempFolder.hpp"

namespace network_test {

// One game of a co-op room on the loopback server: its own app, the body models, the colour
// types, a fresh world in play and, once entered, its player from the network template.
class CoopPeer {
public:
    CoopPeer(const std::shared_ptr<engine::LoopbackNetwork>& network, bool master);
    ~CoopPeer();
    CoopPeer(const CoopPeer&) = delete;
    CoopPeer& operator=(const CoopPeer&) = delete;

    engine::App& app();
    SaveLoadManager& save();
    // The user id it authenticates with, which is also its save key.
    const std::string& userId() const { return userId_; }
    Player& player();
    // Instantiates this peer's player over the network.
    void Enter();
    // This peer's copy of the other peer's player.
    Player* CopyOf(CoopPeer& other);
    // The warnings and errors logged so far, one a line.
    std::string Problems();

private:
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::App> app_;
    engine::Ref<SaveLoadManager> save_;
    engine::Ref<Player> player_;
    std::string userId_;
};

// A host, the room's master, and a guest in one co-op room that publishes user ids, each with
// its player entered.
class CoopRoomTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool StepUntil(const std::function<bool()>& done, int frames = 200);
    void StepFrames(int frames);

    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::unique_ptr<CoopPeer> host_;
    std::unique_ptr<CoopPeer> guest_;
};

}  // namespace network_test
