#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/support/TempFolder.hpp"

namespace devices_test {

using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

// One game in a room: its own app with the piece services, the save manager with an empty world,
// the interface, the game in play and, once entered, its local player holding an empty hand.
class Peer {
public:
    Peer(const std::shared_ptr<engine::LoopbackNetwork>& network, const std::string& user, bool master);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // The peer's app, made current.
    engine::App& app();
    engine::Log& log() { return app_->log(); }
    SaveLoadManager& saves();
    // The local player of the room, spawned over the network.
    void Enter();
    Player& player() { return *player_; }
    // This peer's copy of another peer's player.
    Player& CopyOf(const Player& other);
    // A new piece of the type built at the place, with its id and record.
    BasePoolingBuilding& Built(BuildItemId type, const engine::Vector3& position);
    // The local player's hand holds the item, with `data` as its data text.
    void Hold(ItemType item, int32_t quantity = 1, int32_t condition = 100, const std::string& data = "");
    ItemType Held();

private:
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::App> app_;
    engine::Ref<Torvane::EntitiesManager> entities_;
    engine::Ref<SaveLoadManager> saves_;
    engine::Ref<Player> player_;
};

// A host (the master) and a guest in one loopback room, both entered; a second guest when asked.
class DevicesRoomTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A second guest joins the room and enters; every peer then sees the three players.
    void AddSecondGuest();
    // Steps every app until done, at most `frames` frames; whether it came true.
    bool StepUntil(const std::function<bool()>& done, int frames = 200);
    void StepBoth(int frames);
    // Steps every app through that much simulated time.
    void StepSeconds(float seconds);

    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::unique_ptr<Peer> host_;
    std::unique_ptr<Peer> guest_;
    std::unique_ptr<Peer> secondGuest_;
};

}  // namespace devices_test
