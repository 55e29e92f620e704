#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/IslandRouteListData.hpp"
#include "tests/support/TempFolder.hpp"

class BaseUIManager;
class ReadinessCheckWindow;
class RouteChoiceWindow;

namespace islands_test {

using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

// One game with the trip's services: the save manager with an empty world, the piece services,
// the island manager with the catalogue, the trip windows and the game in play on the raft; in a
// room once `network` is given and it has entered.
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
    IslandManager& islands();
    BaseUIManager& ui();
    ReadinessCheckWindow& check();
    RouteChoiceWindow& routes();
    Torvane::GameManager& game();
    // The local player: spawned over the network in a room, else on its own.
    void Enter();
    Player& player() { return *player_; }
    // A new piece of the type built at the place, with its id and record.
    BasePoolingBuilding& Built(BuildItemId type, const engine::Vector3& position);
    // A route page of the route in the local inventory's cell.
    void PutPage(int32_t cell, const IslandRouteListData& route);
    int32_t PageCount();

private:
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::App> app_;
    engine::Ref<Torvane::EntitiesManager> entities_;
    engine::Ref<SaveLoadManager> saves_;
    engine::Ref<Player> player_;
};

// A route of the size and type with coordinates.
IslandRouteListData Route(IslandRouteListData::IslandSize size, IslandRouteListData::IslandType type);

// Peers in one loopback room, the first its master, all entered.
class IslandsRoomTest : public testing::Test {
protected:
    void TearDown() override;

    // Makes `count` peers and brings them into the room.
    void Meet(int count);
    // A late peer that joins the room and enters.
    Peer& Join();
    // Steps every app until done, at most `frames` frames; whether it came true.
    bool StepUntil(const std::function<bool()>& done, int frames = 300);
    void StepSeconds(float seconds);
    Peer& peer(size_t index) { return *peers_[index]; }

    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::vector<std::unique_ptr<Peer>> peers_;
};

}  // namespace islands_test
