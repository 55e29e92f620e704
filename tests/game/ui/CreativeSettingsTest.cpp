/*
 * Runs two complete games in one process, a host and a guest joined over a loopback network, and
 * checks how creative options travel from one to the other. The host edits a copy of the options
 * in its window; closing discards the copy, while saving applies it locally and sends it to the
 * guest. The last test calls the guest's receiving method directly with bad data. Engine lookups
 * go to whichever app is current, so the code has to switch to the right peer before touching its
 * objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/scenes/GameScenes.hpp"
#include "content/ui/WindowLayout.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/net/LoopbackNetwork.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/menu/CreativeSettingsWindow.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace ui_test {
namespace {

// The creative world both peers play: friendly fire off, hunger on, normal sharks.
GameConfig CreativeWorld() {
    // The fields the tests change or compare are set explicitly, so their starting values do not
    // depend on the defaults. Sharks start as Normal so that Harmless can only come from an edit.
    GameConfig options = CreativeGameConfig();
    options.IsCreativeMode = true;
    options.FriendlyFire = false;
    options.HungryThirst = true;
    options.SharkBehavior = SharkBehavior::Normal;
    return options;
}

// One game in the room with its own app, a creative world, its player and the settings window.
class Peer {
public:
    Peer(const std::shared_ptr<engine::LoopbackNetwork>& network, const std::string& user, bool master)
        : app_(std::make_unique<engine::App>(testing_support::TestAppOptions(folder_.path()))) {
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        // Must come before anything is created: objects and services are looked up in the current
        // app, and with two peers that could otherwise be the other one's.
        app_->MakeCurrent();
        content::RegisterGameScenes(*app_);
        save_ = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
        // The save is reset first and the options are written after it, so the reset cannot undo
        // them.
        save_->SavingData.ResetSave();
        CreativeSettingsWindow::SetWorldOptions(*save_, CreativeWorld());
        engine::SceneObject::Create("GameManager")
            .AddComponent<Torvane::GameManager>()
            .ChangeState(Torvane::GameState::InGame);
        engine::SceneObject& canvas = engine::ui::CreateUiObject("Interface");
        canvas.AddComponent<engine::ui::Canvas>();
        window_ =
            content::AddWindowObject<CreativeSettingsWindow>(engine::ui::RectOf(canvas), "CreativeSettings");
        // The room is asked anew on each call instead of storing an answer, as the peer has not
        // joined yet at this point.
        NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
        LobbyController::room().isMasterClient = master;
        testing_support::ConnectToLoopbackServer(*app_, network, user);
    }
    ~Peer() {
        // Without the switch the disconnect would go to the room service of whichever peer was
        // used last. The app is then destroyed while its folder still exists.
        app_->MakeCurrent();
        engine::RoomService::Get().Disconnect();
        app_.reset();
    }

    // Also makes this peer current, and the other accessors call it just for that. A reference
    // taken from one peer stays usable after switching, but static lookups then answer for the
    // other.
    engine::App& app() {
        app_->MakeCurrent();
        return *app_;
    }
    // The warnings and errors logged so far.
    std::string Problems() const {
        std::string problems;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.level != engine::LogLevel::Info) problems += entry.message + "\n";
        return problems;
    }
    GameConfig& options() {
        app();
        return save_->GameConfig;
    }
    CreativeSettingsWindow& window() {
        app();
        return *window_;
    }
    // Spawns the player through the room service so that the other peer receives a copy. The
    // first-person controller is switched off, leaving it out of the frames the tests step.
    void Enter() {
        app();
        engine::SceneObject* object = engine::RoomService::Get().Instantiate(
            PlayerSpawner::kPlayerNetTemplate, engine::Vector3{0.0f, 1.5f, -3.0f}, engine::kIdentityRotation);
        ASSERT_NE(object, nullptr);
        player_ = object->GetComponent<Player>();
        Player::SetInstance(player_.get());
        player_->fpsController->SetEnabled(false);
    }
    // This peer's copy of the other peer's message channel.
    AdditionalRPCs& ChannelOf(Peer& other) {
        // An actor number means the same player in both apps. It is read in the other peer's app,
        // then this app is searched for the player with that owner. This peer is left current, and
        // a missing copy throws instead of returning null.
        other.app();
        const int32_t owner = other.player_->GetComponent<engine::NetworkView>()->ownerActorNumber();
        app();
        for (Player* candidate : engine::FindObjectsOfType<Player>())
            if (candidate->GetComponent<engine::NetworkView>()->ownerActorNumber() == owner)
                return *candidate->AdditionalRPCs;
        throw std::runtime_error("no copy of the player");
    }

private:
    // Declared before app_, because the app's options need the folder's path, and members are
    // built in order of declaration and destroyed in reverse.
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::App> app_;
    engine::Ref<SaveLoadManager> save_;
    engine::Ref<CreativeSettingsWindow> window_;
    engine::Ref<Player> player_;
};

// A host and a guest in one loopback room, each in the same creative world.
class CreativeSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        network_ = std::make_shared<engine::LoopbackNetwork>();
        network_->AddServer("eu-server");
        host_ = std::make_unique<Peer>(network_, "host", true);
        guest_ = std::make_unique<Peer>(network_, "guest", false);
        testing_support::MeetInRoom(*host_, *guest_,
                                    [this](const std::function<bool()>& done) { return StepUntil(done); });
        // A fatal assertion inside a helper only ends that helper, so the set-up has to check for
        // it before going on.
        if (HasFatalFailure()) return;
        host_->Enter();
        guest_->Enter();
        // Two players in each app means its own and the copy of the other's, which ChannelOf
        // relies on.
        ASSERT_TRUE(StepUntil([&] { return Players(*host_) == 2 && Players(*guest_) == 2; }));
    }
    void TearDown() override {
        guest_.reset();
        host_.reset();
    }
    static size_t Players(Peer& peer) {
        peer.app();
        return engine::FindObjectsOfType<Player>().size();
    }
    // Steps host and guest in turn until the condition holds or the frames run out. The condition
    // is tested before each frame, so one that already holds costs no step, and once more at the
    // end. One that is never true simply runs the given number of frames.
    bool StepUntil(const std::function<bool()>& done, int frames = 100) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            host_->app().Step();
            guest_->app().Step();
        }
        return done();
    }
    // The host's window opened and its copy edited: no hunger, harmless sharks, rain (which turns
    // snow off).
    void EditOnHost() {
        CreativeSettingsWindow& window = host_->window();
        window.OpenWindow();
        // The frame lets the opening finish before the window's copy is edited.
        host_->app().Step();
        window.SetHungryThirst(false);
        window.currentGameConfig.SharkBehavior = SharkBehavior::Harmless;
        window.currentGameConfig.FriendlyFire = true;
    }

    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::unique_ptr<Peer> host_;
    std::unique_ptr<Peer> guest_;
};

TEST_F(CreativeSettingsTest, EditingAndClosingChangesNothing) {
    EditOnHost();
    host_->window().Button_Close();
    // Ten frames give any message time to reach the guest, so unchanged options there mean that
    // none was applied.
    StepUntil([] { return false; }, 10);
    EXPECT_EQ(host_->options(), CreativeWorld());
    EXPECT_EQ(guest_->options(), CreativeWorld());
}

TEST_F(CreativeSettingsTest, ASaveAppliesTheOptionsOnBothPeersWhoKeepTheirOwnModeAndFriendlyFire) {
    guest_->options().FriendlyFire = true;
    EditOnHost();
    host_->window().Button_SaveSettings();
    // Waits for the sharks, since Normal to Harmless is a change only the host's save can cause on
    // the guest. On a failure the problems logged by both peers are printed.
    ASSERT_TRUE(StepUntil([&] { return guest_->options().SharkBehavior == SharkBehavior::Harmless; }))
        << "host:\n"
        << host_->Problems() << "guest:\n"
        << guest_->Problems();
    for (Peer* peer : {host_.get(), guest_.get()}) {
        // Reading the options also makes this peer current, so the Instance call below finds the
        // same peer's save manager.
        const GameConfig options = peer->options();
        EXPECT_FALSE(options.HungryThirst);
        EXPECT_TRUE(options.IsCreativeMode);
        EXPECT_EQ(*SaveLoadManager::Instance()->SavingData.gameConfig, options) << "the document too";
    }
    EXPECT_TRUE(guest_->options().FriendlyFire) << "the guest keeps its own friendly fire";
}

TEST_F(CreativeSettingsTest, OptionsThatDoNotReadOrLieOutsideTheirEnumerationAreDropped) {
    // This is the guest's copy of the host's channel, so the calls below run the receiving side in
    // the guest's app without a trip through the network.
    AdditionalRPCs& hostChannel = guest_->ChannelOf(*host_);
    guest_->app();
    // Each option is judged separately: 99 is no shark behaviour and a word is no day cycle, so
    // both keep their old values, while the valid hunger option is taken. Mode and friendly fire
    // are well formed but stay the guest's own.
    hostChannel.RPC_ReceiveCreativeGameConfig(
        R"({"SharkBehavior":99,"DayCycle":"long","HungryThirst":false,"IsCreativeMode":false,"FriendlyFire":true})");
    EXPECT_EQ(guest_->options().SharkBehavior, SharkBehavior::Normal);
    EXPECT_EQ(guest_->options().DayCycle, CreativeWorld().DayCycle);
    EXPECT_FALSE(guest_->options().HungryThirst) << "a valid option is taken";
    EXPECT_TRUE(guest_->options().IsCreativeMode);
    EXPECT_FALSE(guest_->options().FriendlyFire);

    // Text that cannot be parsed changes nothing, so hunger keeps the false from the previous
    // message.
    hostChannel.RPC_ReceiveCreativeGameConfig("not json");
    EXPECT_FALSE(guest_->options().HungryThirst);

    guest_->options().IsCreativeMode = false;
    hostChannel.RPC_ReceiveCreativeGameConfig(R"({"HungryThirst":true})");
    EXPECT_FALSE(guest_->options().HungryThirst) << "a survival world takes no creative options";
}

}  // namespace
}  // namespace ui_test
