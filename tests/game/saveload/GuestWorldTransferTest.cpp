/*
 * Runs a host and a guest as two engine apps in one process and follows the world and player data
 * from the guest's request to its arrival. Engine singletons belong to the current app, so code
 * for the guest goes through OnGuest, and StepUntil drives both apps while messages travel. SetUp
 * has to build the host, its room and its world first, since the guest joins that room. The test
 * bodies start with the host's app current.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/Content.hpp"
#include "content/building/PieceTemplates.hpp"
#include "content/pools/PoolContent.hpp"
#include "content/scenes/GameScenes.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/pool/ObjectPool.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;

constexpr const char* kRoom = "raft";

// One peer's world: the game's templates and pools, the save manager and the entities manager.
void AddWorld(engine::App& app) {
    // The app passed in must already be the current one, because SceneObject::Create and the Get()
    // calls below name no app.
    content::RegisterAll(app);
    content::RegisterGameScenes(app);
    app.templates()
        .Instantiate(content::kObjectPoolTemplate)
        ->GetComponent<engine::ObjectPool>()
        ->Initialize();
    auto& entities = engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    content::SetUpEntitiesManager(entities);
    engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>().encryptData = true;
    // The room service is looked up when the question is asked, not captured here.
    NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
}

// A host and a guest app on one in-process room server; the host's world is a new raft.
class GuestWorldTransferTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        AddWorld(app());
        network_ = testing_support::ConnectToLoopbackServer(app(), "host-user");
        engine::RoomOptions options;
        options.publishUserId = true;
        ASSERT_TRUE(engine::RoomService::Get().CreateRoom(kRoom, options));
        // The guest app does not exist yet, so these frames step the host alone.
        ASSERT_TRUE(StepUntil([] { return engine::RoomService::Get().InRoom(); }));
        host_ = SpawnPlayer();
        ASSERT_NE(host_, nullptr);
        Finish(HostSave().LoadGameSlot(0));
        // Level 12 and experience 40 are the marks by which the tests recognise values that came
        // from the host.
        host_->Stats->SetPlayerLevel(12, false);
        host_->Stats->currentExp = 40.0f;

        // The guest gets its own data folder, so its saved user id and files are apart from the
        // host's.
        guestApp_ = std::make_unique<engine::App>(testing_support::TestAppOptions(guestData_.path()));
        guestApp_->log().SetStderr(false);
        guestApp_->log().StartCapture();
        // From here to the switch back, all singletons, new objects and the StepUntil conditions
        // are the guest's.
        guestApp_->MakeCurrent();
        AddWorld(*guestApp_);
        LobbyController::room().isMasterClient = false;
        // Read before connecting, because the same id is both the network user id and the key of
        // the guest's record on the host.
        guestKey_ = NetUserId();
        engine::RoomService& rooms = engine::RoomService::Get();
        // Both peers share one connector; that is what lets the guest find the host's room.
        rooms.SetConnector(network_);
        rooms.settings().regions = {{"eu", "eu-server"}};
        rooms.settings().appId = "test-app";
        rooms.authValues().userId = guestKey_;
        ASSERT_EQ(rooms.Connect(), engine::ConnectAnswer::Started);
        ASSERT_TRUE(StepUntil([] { return engine::RoomService::Get().IsConnectedAndReady(); }));
        ASSERT_TRUE(rooms.JoinRoom(kRoom));
        ASSERT_TRUE(StepUntil([] { return engine::RoomService::Get().InRoom(); }));
        guest_ = SpawnPlayer();
        // The host becomes current again before the last checks, so the test bodies begin on its
        // side.
        app().MakeCurrent();
        ASSERT_NE(guest_, nullptr);
        ASSERT_TRUE(guest_->AdditionalRPCs);
    }
    // The guest app is current while it is destroyed, then the host's app is put back for the base
    // class. The null test covers a SetUp that stopped before the guest was made.
    void TearDown() override {
        if (guestApp_) guestApp_->MakeCurrent();
        guestApp_.reset();
        app().MakeCurrent();
        AppTest::TearDown();
    }

    // Steps both apps, each as the current one, until the condition holds (at most 100 frames).
    bool StepUntil(const std::function<bool()>& done) {
        // The caller's app is remembered and restored before each check, so a condition sees the
        // singletons of whoever called, be it host or guest.
        engine::App* current = engine::App::CurrentOrNull();
        // A condition that never holds costs the full 100 frames, which the tests for refused
        // requests rely on as their waiting time.
        for (int frame = 0; frame < 100; ++frame) {
            for (engine::App* peer : {app_.get(), guestApp_.get()}) {
                if (!peer) continue;
                peer->MakeCurrent();
                peer->Step();
            }
            current->MakeCurrent();
            if (done()) return true;
        }
        return done();
    }
    template <class T>
    static void Finish(T&& task) {
        // The task must already be done, as no frames are run here. Result() is then called so
        // that a failure kept in the task comes out instead of being lost.
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    static Player* SpawnPlayer() {
        engine::SceneObject* object = engine::RoomService::Get().Instantiate(
            PlayerSpawner::kPlayerNetTemplate, {}, engine::kIdentityRotation);
        Player* player = object ? object->GetComponent<Player>() : nullptr;
        // Set even when the template gave no player; callers check the returned pointer for null.
        Player::SetInstance(player);
        return player;
    }
    // The guest's saved user id, the one it connects with.
    static std::string NetUserId() {
        // The id is asked from a Player component on a throwaway object, which is gone again
        // before the real player is spawned. Needs the guest's app to be current.
        engine::SceneObject& probe = engine::SceneObject::Create("Probe");
        const std::string id = probe.AddComponent<Player>().GetNetUserId();
        engine::DestroyImmediate(probe);
        return id;
    }
    SaveLoadManager& HostSave() { return *SaveLoadManager::Instance(); }
    // Runs on the guest's app.
    template <class F>
    auto OnGuest(F&& step) {
        guestApp_->MakeCurrent();
        // The destructor switches back to the host after the result has been formed, and also when
        // the step throws. An ASSERT inside the step leaves only the step, not the whole test.
        struct Back {
            engine::App& host;
            ~Back() { host.MakeCurrent(); }
        } back{app()};
        return step();
    }
    // The world and the player record set separate flags, so both are awaited before a test looks
    // at the guest.
    bool GuestHasBoth() {
        return OnGuest([&] {
            return guest_->AdditionalRPCs->WorldDataHaveBeenReceived &&
                   guest_->AdditionalRPCs->PlayerDataHaveBeenReceived;
        });
    }
    static int32_t CountOf(Player& player, ItemType type) {
        return player.Inventory->GetCountAtInventory(type);
    }

    std::shared_ptr<engine::LoopbackNetwork> network_;
    // Declared before guestApp_ and so destroyed after it, as the app is given this folder's path.
    testing_support::TempFolder guestData_;
    std::unique_ptr<engine::App> guestApp_;
    std::string guestKey_;
    Player* host_ = nullptr;
    Player* guest_ = nullptr;  // lives in the guest's app
};

// The guest's own record says level 3 and experience 2, yet it must arrive with the host's 12 and
// 40. Only its items come from the record, here 7 planks.
TEST_F(GuestWorldTransferTest, AReturningGuestArrivesAtTheHostsLevelWithItsOwnItems) {
    BSIPlayerData saved;
    saved.playerStats.lvl = 3;
    saved.playerStats.currentExp = 2.0f;
    // Sized to the full inventory so that cell 4 exists before it is filled.
    saved.savingPlayerSlots.resize(host_->Inventory->inventoryCells.size());
    saved.savingPlayerSlots[4] = BSIPlayerSlots{static_cast<int32_t>(ItemType::Planks), 7, 100, 20, ""};
    // Placed directly in the host's map, as if the guest had played in this world before.
    HostSave().playerRecords[guestKey_] = saved;

    OnGuest([&] { guest_->AdditionalRPCs->RequestSaveData(true); });
    ASSERT_TRUE(StepUntil([&] { return GuestHasBoth(); }));
    OnGuest([&] {
        EXPECT_EQ(guest_->Stats->lvl, 12);
        EXPECT_FLOAT_EQ(guest_->Stats->currentExp, 40.0f);
        EXPECT_EQ(CountOf(*guest_, ItemType::Planks), 7);
        EXPECT_EQ(BasePoolingBuilding::Cache().size(), 1u) << "the host's raft";
        EXPECT_FALSE(SaveLoadManager::Instance()->IsMySave());
        EXPECT_FALSE(SaveLoadManager::Instance()->CanSaveWorldInfo());
    });
}

TEST_F(GuestWorldTransferTest, ANewGuestGetsTheStartKitAndARecordOnTheHostAtOnce) {
    OnGuest([&] {
        // Brought along without a record on the host; the count of 0 below shows that the start
        // kit replaces what the guest carried instead of adding to it.
        guest_->Inventory->AddItem(ItemType::Scrap, 5, true);
        guest_->AdditionalRPCs->RequestSaveData(true);
    });
    ASSERT_TRUE(StepUntil([&] { return GuestHasBoth(); }));
    // No report has been sent by the guest at this point, so the record was made by the host while
    // answering the request.
    ASSERT_NE(HostSave().GetCachedPlayerData(guestKey_), nullptr);
    EXPECT_EQ(HostSave().GetCachedPlayerData(guestKey_)->playerStats.lvl, 12);
    OnGuest([&] {
        EXPECT_EQ(CountOf(*guest_, ItemType::HookWithRope), 1) << "the survival start kit";
        EXPECT_EQ(CountOf(*guest_, ItemType::Scrap), 0);
    });
}

// The host answers a request only for the sender's own key. Tried are the host's record name, a
// stranger's key and one with a path in it.
TEST_F(GuestWorldTransferTest, ARequestUnderAnotherKeyGetsNothing) {
    for (const std::string& key : {std::string(SaveLoadManager::HOST_PLAYER_SAVE_NAME),
                                   std::string("someone-else"), std::string("../") + "x"}) {
        OnGuest([&] {
            // Calls the RPC by name instead of RequestSaveData, which lets the test choose the
            // key.
            guest_->GetComponent<engine::NetworkView>()->RPC("RPC_RequestSaveData",
                                                             engine::RpcTarget::MasterClient, key);
        });
        // Expecting false means waiting out all 100 frames for each key, so a late answer would
        // still be noticed.
        EXPECT_FALSE(StepUntil([&] { return GuestHasBoth(); })) << key;
        EXPECT_EQ(HostSave().playerRecords.size(), 1u) << key << ": the host's own record only";
    }
    EXPECT_TRUE(log().Contains("RPC_RequestSaveData under a key", engine::LogLevel::Warning));
}

TEST_F(GuestWorldTransferTest, TheGuestsReportsKeepItsRecordOnTheHostCurrent) {
    OnGuest([&] { guest_->AdditionalRPCs->RequestSaveData(true); });
    ASSERT_TRUE(StepUntil([&] { return GuestHasBoth(); }));
    OnGuest([&] {
        guest_->Inventory->AddItem(ItemType::Scrap, 9, true);
        // 0.25 has an exact float form, so the equality test below can use it to recognise this
        // report among earlier states of the record.
        guest_->Stats->currentFood = 0.25f;
        SaveLoadManager::Instance()->UpdatePlayerSaveData(guest_->GetSaveData());
        EXPECT_EQ(SaveLoadManager::Instance()->GetCachedPlayerData(guestKey_), nullptr)
            << "a guest keeps no records of the host's world";
    });
    // The record may already exist from the guest's arrival, so its presence alone is not enough;
    // the wait ends when the new food value is in it.
    ASSERT_TRUE(StepUntil([&] {
        const BSIPlayerData* record = HostSave().GetCachedPlayerData(guestKey_);
        return record && record->playerStats.currentFood == 0.25f;
    }));
    // Summed over all slots, so the test does not depend on which cell the scrap lies in or on its
    // being one stack.
    int32_t scrap = 0;
    for (const BSIPlayerSlots& slot : HostSave().GetCachedPlayerData(guestKey_)->savingPlayerSlots)
        if (slot.propId == static_cast<int32_t>(ItemType::Scrap)) scrap += slot.propQuant;
    EXPECT_EQ(scrap, 9);
}

// The guest first owns one floor piece, so the empty cache afterwards proves that a failed read
// also clears what stood there before.
TEST_F(GuestWorldTransferTest, AnUnreadableWorldLeavesTheGuestWithoutARaft) {
    OnGuest([&] {
        SaveLoadManager& save = *SaveLoadManager::Instance();
        save.CreateNewFloor();
        ASSERT_EQ(BasePoolingBuilding::Cache().size(), 1u);
        // The text breaks off inside the floors array, so it cannot be parsed; the failure is
        // logged and does not reach the caller as an exception.
        save.OnResponseWorldSaveData("{\"floors\":[");
        EXPECT_TRUE(BasePoolingBuilding::Cache().empty());
        EXPECT_FALSE(save.IsMySave());
        EXPECT_TRUE(guestApp_->log().Contains("could not be read", engine::LogLevel::Error));
    });
}

}  // namespace
}  // namespace saveload_test
