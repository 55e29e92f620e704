/*
 * Plays fishing in a room of two games that run in one process and talk over a loopback network.
 * Each Angler owns a whole app, and the engine's static calls act on the app made current last, so
 * the tests switch to the right one before they touch its objects. SetUp connects the host and the
 * guest, spawns a player in each and finds the host's copy of the guest. The tests then cast with
 * the guest's rod and compare its float with the copy's, stepping both apps in turn so that
 * messages can travel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/scenes/GameScenes.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "game/weapons/fishing/FishingZone.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;

// One game in the room with its local player spawned over the network, holding a fishing rod.
class Angler {
public:
    Angler(const std::shared_ptr<engine::LoopbackNetwork>& network, const std::string& user, bool master) {
        engine::AppOptions options = testing_support::TestAppOptions(folder_.path());
        options.frameDeltaTime = 0.05f;
        app_ = std::make_unique<engine::App>(options);
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        // The objects below are created in the current app, so this one has to be current before
        // the first of them.
        app_->MakeCurrent();
        engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
        engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
        engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>().SavingData.ResetSave();
        content::RegisterGameScenes(*app_);
        engine::SceneObject::Create("Items").AddComponent<Torvane::Database::DatabaseItem>();
        engine::SceneObject::Create("GameManager")
            .AddComponent<Torvane::GameManager>()
            .ChangeState(Torvane::GameState::InGame);
        // The service is looked up at each call, so the answer is that of the app current at that
        // moment.
        NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
        LobbyController::room().isMasterClient = master;
        testing_support::ConnectToLoopbackServer(*app_, network, user);
    }
    ~Angler() {
        // The other app may be current, and Disconnect has to reach this one's room service while
        // the app still exists.
        app_->MakeCurrent();
        engine::RoomService::Get().Disconnect();
        app_.reset();
    }
    Angler(const Angler&) = delete;
    Angler& operator=(const Angler&) = delete;

    engine::App& app() {
        // Switching is a side effect the tests rely on, often through a comma expression that
        // calls app() just before a condition is read.
        app_->MakeCurrent();
        return *app_;
    }
    engine::Log& log() { return app_->log(); }
    void Enter() {
        app();
        // Spawning through the room service rather than locally is what gives the other game its
        // copy of this player.
        engine::SceneObject* object = engine::RoomService::Get().Instantiate(
            PlayerSpawner::kPlayerNetTemplate, engine::Vector3{0.0f, 1.5f, -3.0f}, engine::kIdentityRotation);
        ASSERT_NE(object, nullptr);
        player_ = object->GetComponent<Player>();
        Player::SetInstance(player_.get());
        player_->fpsController->SetEnabled(false);
        player_->SetCurrentState(PlayerState::Stay);
        auto& hand = engine::SceneObject::Create("Hand").AddComponent<Torvane::UI::Slots::SlotModel>();
        hand.Init(1);
        hand.SetSlotModelAt(0, static_cast<int32_t>(ItemType::FishingRod), 100, 1, 1, "");
        player_->Inventory->activeSlot->SetSlotModel(hand);
        player_->AdditionalRPCs->WorldDataHaveBeenReceived = true;
        player_->AdditionalRPCs->PlayerDataHaveBeenReceived = true;
    }
    Player& player() { return *player_; }
    Player& CopyOf(const Player& other) {
        app();
        // The owner's actor number is the same in both games, so it links the copy here to the
        // original in the other app.
        const int32_t owner = other.GetComponent<engine::NetworkView>()->ownerActorNumber();
        for (Player* candidate : engine::FindObjectsOfType<Player>())
            if (candidate != player_.get() &&
                candidate->GetComponent<engine::NetworkView>()->ownerActorNumber() == owner)
                return *candidate;
        throw std::runtime_error("no copy of the player");
    }

private:
    // Declared before app_ and so destroyed after it, which keeps the folder until the app is
    // gone.
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::App> app_;
    engine::Ref<Player> player_;
};

class FishingRoomTest : public testing::Test {
protected:
    void SetUp() override {
        network_ = std::make_shared<engine::LoopbackNetwork>();
        network_->AddServer("eu-server");
        host_ = std::make_unique<Angler>(network_, "host", true);
        guest_ = std::make_unique<Angler>(network_, "guest", false);
        testing_support::MeetInRoom(*host_, *guest_,
                                    [this](const std::function<bool()>& done) { return StepUntil(done); });
        // A fatal failure inside the helper returns only from the helper, so it is checked here
        // before the players are spawned.
        if (HasFatalFailure()) return;
        host_->Enter();
        guest_->Enter();
        const auto players = [](Angler& peer) {
            peer.app();
            return engine::FindObjectsOfType<Player>().size();
        };
        // Each game must see its own player and the copy of the other, or CopyOf could throw.
        ASSERT_TRUE(StepUntil([&] { return players(*host_) == 2 && players(*guest_) == 2; }));
        guest_->app();
        ASSERT_TRUE(StepUntil([&] { return guest_->app(), guest_->player().fishingRod->wasActivate; }));
        copy_ = host_->CopyOf(guest_->player());
        guest_->app();
        rod_ = guest_->player().fishingRod;
        host_->app();
        copy_->fishingRod->gameObject().SetActive(true);  // the copy's arms hold the rod its owner holds
    }
    void TearDown() override {
        guest_.reset();
        host_.reset();
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 200) {
        // The condition is tested before each round and once more at the end, so one already true
        // costs no frame. The default 200 rounds of 0.05 s are 10 s of game time. The condition
        // may itself switch apps, so callers make the one they need current again afterwards.
        for (int frame = 0; frame < frames && !done(); ++frame) {
            host_->app().Step();
            guest_->app().Step();
        }
        return done();
    }
    void StepBoth(int frames) {
        StepUntil([] { return false; }, frames);
    }
    // This app's float of the rod touches an object with the tag.
    static void Touch(Cork& cork, const char* tag) {
        // The surface is created in the current app, so the caller first switches to the one that
        // owns the float.
        engine::SceneObject& surface = engine::SceneObject::Create(tag);
        surface.SetTag(tag);
        cork.OnTouched(surface);
    }

    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::unique_ptr<Angler> host_;
    std::unique_ptr<Angler> guest_;
    engine::Ref<Player> copy_;
    engine::Ref<FishingRod> rod_;
};

TEST_F(FishingRoomTest, AGuestsCastReplaysOnTheMasterWithItsTargetAndTheCopyNeverBites) {
    guest_->app();
    rod_->fishAttackWaitTimer = engine::Vector2{0.1f, 0.1f};
    const engine::Vector3 target = guest_->player().fishingZone->transform().position();
    rod_->SetupDifficulty();
    rod_->SwingFishingRod();
    Cork& copyCork = *copy_->fishingRod->CorkScript();
    ASSERT_TRUE(StepUntil([&] { return host_->app(), copyCork.isFreeFromRod; }));
    host_->app();
    Touch(copyCork, "Dovo");  // a raft piece ends the copy's flight
    ASSERT_TRUE(StepUntil([&] { return host_->app(), copy_->fishingRod->fishing; }));
    host_->app();
    // The copy's flight was ended by a touch, yet its x and z are those of the guest's marker,
    // which shows that the target came over with the cast.
    const engine::Vector3 landed = copyCork.transform().position();
    EXPECT_NEAR(landed.x, target.x, 1e-3f);
    EXPECT_NEAR(landed.z, target.z, 1e-3f);
    guest_->app();
    ASSERT_TRUE(StepUntil([&] { return guest_->app(), rod_->CorkScript()->isFreeFromRod; }));
    Touch(*rod_->CorkScript(), "Water");
    // 40 rounds are 2 s, well past the bite wait of 0.1 s set above.
    StepBoth(40);

    host_->app();
    EXPECT_EQ(copyCork.currentState, Cork::CorkState::None) << "a copy runs no bite states";
    guest_->app();
    EXPECT_TRUE(rod_->fishing);
    EXPECT_EQ(rod_->CorkScript()->currentState, Cork::CorkState::AngryFish);
    EXPECT_FALSE(guest_->log().Contains("", engine::LogLevel::Error));
}

TEST_F(FishingRoomTest, ACancelDuringTheCatchingGamePutsBothFloatsBackAndAddsNothing) {
    guest_->app();
    // The bite comes without a wait and lasts up to 30 s, which leaves ample time for the fish to
    // be hooked before the cancel.
    rod_->fishAttackWaitTimer = engine::Vector2{0.0f, 0.0f};
    rod_->fishAttackTimer = engine::Vector2{30.0f, 30.0f};
    rod_->SetupDifficulty();
    rod_->SwingFishingRod();
    ASSERT_TRUE(StepUntil([&] { return guest_->app(), rod_->CorkScript()->isFreeFromRod; }));
    Touch(*rod_->CorkScript(), "Water");
    ASSERT_TRUE(StepUntil([&] { return guest_->app(), rod_->CorkScript()->angryFish; }));
    const int32_t before = guest_->player().Inventory->GetCountAtInventory(rod_->currentFishTaken);

    rod_->CancelFishing();
    StepBoth(10);
    // The list is built from left to right, each element switching to its app before its float is
    // read. That leaves the host's app current, hence the switch back after the loop.
    for (Cork* cork :
         {(guest_->app(), rod_->CorkScript()), (host_->app(), copy_->fishingRod->CorkScript())}) {
        EXPECT_EQ(cork->transform().parent(), cork->corkParent.get());
        EXPECT_FALSE(cork->isFreeFromRod);
        EXPECT_EQ(cork->currentState, Cork::CorkState::None);
    }
    guest_->app();
    EXPECT_FALSE(rod_->fishing);
    EXPECT_EQ(guest_->player().Inventory->GetCountAtInventory(rod_->currentFishTaken), before);
}

}  // namespace
}  // namespace weapons_test
