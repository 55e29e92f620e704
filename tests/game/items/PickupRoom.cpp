/*
 * Builds a networked room inside one process: the fixture's own app is the master, and each guest
 * is a further engine app joined through the loopback server. OpenRoom fills guests_ and players_
 * in the same order, so index 0 is the master in PlayerOf and guest n sits at index n + 1. Engine
 * lookups such as RoomService::Get() go to the current app, so these methods switch apps before
 * touching a peer. StepUntil and StepAll then run all peers in turn, which lets them exchange
 * messages.
 */
#include "tests/game/items/PickupRoom.hpp"

#include <gtest/gtest.h>

#include "content/Content.hpp"
#include "content/items/ItemContent.hpp"
#include "content/pools/PoolContent.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/LoopbackRoomServer.hpp"

namespace items_test {

namespace {
constexpr const char* kRoom = "raft";
}

// Leaves `peer` as the current app, and OpenRoom relies on that for the connecting, joining and
// spawning that follow.
void PickupRoom::AddWorld(engine::App& peer) {
    peer.MakeCurrent();
    content::RegisterAll(peer);
    peer.templates()
        .Instantiate(content::kObjectPoolTemplate)
        ->GetComponent<engine::ObjectPool>()
        ->Initialize();
    peer.templates().Instantiate(content::kDatabaseItemTemplate);
    engine::SceneObject::Create("Tutorial").AddComponent<TutorialManager>();
    // RoomService is looked up when the lambda is called, not when it is stored, so the answer
    // belongs to the app that is current at that moment.
    NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
}

Player* PickupRoom::SpawnPlayer() {
    engine::SceneObject* object = engine::RoomService::Get().Instantiate(PlayerSpawner::kPlayerNetTemplate,
                                                                         {}, engine::kIdentityRotation);
    Player* player = object ? object->GetComponent<Player>() : nullptr;
    // Set even when spawning failed, in which case the instance becomes null and the caller's
    // ASSERT_NE reports it.
    Player::SetInstance(player);
    return player;
}

// A failed ASSERT only leaves this function, possibly with a guest still current; TearDown
// switches back to the master.
void PickupRoom::OpenRoom(int guests) {
    AddWorld(app());
    network_ = testing_support::ConnectToLoopbackServer(app(), "master-user");
    ASSERT_TRUE(engine::RoomService::Get().CreateRoom(kRoom, engine::RoomOptions{}));
    ASSERT_TRUE(StepUntil([] { return engine::RoomService::Get().InRoom(); }));
    players_.push_back(SpawnPlayer());
    ASSERT_NE(players_.back(), nullptr);
    for (int g = 0; g < guests; ++g) {
        guestData_.push_back(std::make_unique<testing_support::TempFolder>());
        // The guest joins guests_ before it connects, so PeerCount includes it and the StepUntil
        // below steps it too. Its folder is held in guestData_ and outlives the app that uses it.
        guests_.push_back(
            std::make_unique<engine::App>(testing_support::TestAppOptions(guestData_.back()->path())));
        engine::App& guest = *guests_.back();
        guest.log().SetStderr(false);
        guest.log().StartCapture();
        AddWorld(guest);
        LobbyController::room().isMasterClient = false;
        testing_support::ConnectToLoopbackServer(guest, network_, "guest-user-" + std::to_string(g));
        ASSERT_TRUE(engine::RoomService::Get().JoinRoom(kRoom));
        ASSERT_TRUE(StepUntil([] { return engine::RoomService::Get().InRoom(); }));
        players_.push_back(SpawnPlayer());
        ASSERT_NE(players_.back(), nullptr);
        ASSERT_TRUE(players_.back()->AdditionalRPCs);
        app().MakeCurrent();
    }
    app().MakeCurrent();
    StepAll(5);
}

void PickupRoom::TearDown() {
    // Guests go last first, each made current before its destruction so that its objects are torn
    // down under their own app.
    while (!guests_.empty()) {
        guests_.back()->MakeCurrent();
        guests_.pop_back();
    }
    app().MakeCurrent();
    AppTest::TearDown();
}

// Restores the app that was current on entry before each check, so OpenRoom can wait for a guest's
// own InRoom. At least one frame runs even if the condition already holds.
bool PickupRoom::StepUntil(const std::function<bool()>& done) {
    engine::App* current = engine::App::CurrentOrNull();
    for (int frame = 0; frame < 100; ++frame) {
        for (size_t i = 0; i < PeerCount(); ++i) {
            Peer(i).MakeCurrent();
            Peer(i).Step();
        }
        current->MakeCurrent();
        if (done()) return true;
    }
    return done();
}

void PickupRoom::StepAll(int frames) {
    engine::App* current = engine::App::CurrentOrNull();
    for (int frame = 0; frame < frames; ++frame)
        for (size_t i = 0; i < PeerCount(); ++i) {
            Peer(i).MakeCurrent();
            Peer(i).Step();
        }
    current->MakeCurrent();
}

int32_t PickupRoom::CountOf(Player& player, Torvane::ItemType type) {
    return player.Inventory->GetCountAtInventory(type);
}

// With roomForPlanks 3, cell 0 holds 17 of 20 planks and the other cells 20 of 20 stone. A value
// above 20 would make the quantity negative.
void PickupRoom::FillCells(Player& player, int32_t roomForPlanks) {
    const auto stone = static_cast<int32_t>(Torvane::ItemType::Stone);
    const auto planks = static_cast<int32_t>(Torvane::ItemType::Planks);
    const auto& cells = player.Inventory->AllInventoryCells();
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i == 0 && roomForPlanks > 0)
            cells[i]->SetSlotModelAt(0, planks, 0, 20, 20 - roomForPlanks, "");
        else
            cells[i]->SetSlotModelAt(0, stone, 0, 20, 20, "");
    }
}

}  // namespace items_test
