#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "game/items/ItemType.hpp"
#include "game/player/Player.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace items_test {

// A master and guests in one in-process room, each peer with the game's content, an item
// database and its own player object. Peer 0 is the master (the fixture's own app).
class PickupRoom : public testing_support::AppTest {
protected:
    // Joins `guests` guests; call from SetUp.
    void OpenRoom(int guests);
    void TearDown() override;

    engine::App& Peer(size_t index) { return index == 0 ? app() : *guests_[index - 1]; }
    size_t PeerCount() const { return guests_.size() + 1; }
    // The player object that peer spawned, seen from that peer.
    Player& PlayerOf(size_t index) { return *players_[index]; }

    // Runs on the peer's app and comes back to the master's.
    template <class F>
    auto On(size_t index, F&& step) {
        Peer(index).MakeCurrent();
        struct Back {
            engine::App& master;
            ~Back() { master.MakeCurrent(); }
        } back{app()};
        return step();
    }
    // Steps every peer in turn until the condition (read on the master's app) holds, at most 100
    // frames.
    bool StepUntil(const std::function<bool()>& done);
    void StepAll(int frames);

    // The count of an item in a player's cells as that peer sees them.
    static int32_t CountOf(Player& player, Torvane::ItemType type);
    // Every cell of the player's inventory holds a full stack of stone, but `roomForPlanks` planks
    // still fit (none when 0).
    static void FillCells(Player& player, int32_t roomForPlanks);

private:
    void AddWorld(engine::App& peer);
    Player* SpawnPlayer();

    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::vector<std::unique_ptr<testing_support::TempFolder>> guestData_;
    std::vector<std::unique_ptr<engine::App>> guests_;
    std::vector<Player*> players_;
};

}  // namespace items_test
