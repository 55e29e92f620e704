/*
 * Runs a host game and a guest game in one process and joins them in one room over a loopback
 * network. Services such as the room service are reached through the current app, so the accessors
 * of a peer make its app current before they return anything. SetUp builds both peers, lets the
 * host create the room and the guest join it, then enters both players and waits until each game
 * holds a copy of the other's. After that a test drives both games with StepFrames or StepUntil,
 * which step the host first and the guest second.
 */
#include "CoopRoom.hpp"

#include <stdexcept>

#include "content/player/PlayerBodies.hpp"
#include "content/scenes/GameScenes.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/customization/ColorWireForms.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/NetUserId.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TestApp.hpp"

namespace network_test {

// folder_ is declared before app_, so its path exists when the app options are built and the
// folder outlives the app. The app has to be current before the body runs on, because the scene
// objects and services made there belong to the current app.
CoopPeer::CoopPeer(const std::shared_ptr<engine::LoopbackNetwork>& network, bool master)
    : app_(std::make_unique<engine::App>(testing_support::TestAppOptions(folder_.path()))) {
    app_->log().SetStderr(false);
    app_->log().StartCapture();
    app_->MakeCurrent();
    content::RegisterGameScenes(*app_);
    AssetsPreloader& preloader = engine::SceneObject::Create("Preloader").AddComponent<AssetsPreloader>();
    preloader.registry->customizationObjects = content::PlayerBodyAssets();
    preloader.AddDownloaderService();
    save_ = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    save_->SavingData.ResetSave();
    save_->initialized = true;
    engine::SceneObject::Create("GameManager")
        .AddComponent<Torvane::GameManager>()
        .ChangeState(Torvane::GameState::InGame);
    // The lambda captures nothing: it asks the room service of whichever app is current when it is
    // called.
    NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
    LobbyController::room().isMasterClient = master;
    engine::RoomService::Get().customTypes().Register<engine::Color>(
        color_wire::kColorCode, &ColorNetModel::Serialize, &ColorNetModel::Deserialize);
    userId_ = NetUserId();
    testing_support::ConnectToLoopbackServer(*app_, network, userId_);
}

// Both peers share the process, so without MakeCurrent the Disconnect could reach the other peer's
// room service.
CoopPeer::~CoopPeer() {
    app_->MakeCurrent();
    engine::RoomService::Get().Disconnect();
    app_.reset();
}

engine::App& CoopPeer::app() {
    app_->MakeCurrent();
    return *app_;
}

SaveLoadManager& CoopPeer::save() {
    app();
    return *save_;
}

Player& CoopPeer::player() {
    app();
    return *player_;
}

// Needs a joined room. Until it has run, player_ is unset, so player() and another peer's CopyOf
// must not be called on this peer.
void CoopPeer::Enter() {
    app();
    engine::SceneObject* object = engine::RoomService::Get().Instantiate(
        PlayerSpawner::kPlayerNetTemplate, engine::Vector3{0.0f, 1.5f, -3.0f}, engine::kIdentityRotation);
    if (!object) throw std::runtime_error("the player template did not instantiate");
    player_ = object->GetComponent<Player>();
    Player::SetInstance(player_.get());
    player_->fpsController->SetEnabled(false);
}

// Reads the owner's actor number in the other game, then switches back to search this one, and
// leaves this peer's app current. The result is null until the other player's instantiation has
// arrived here, which lets SetUp use it as a wait condition. The other peer must have entered
// already.
Player* CoopPeer::CopyOf(CoopPeer& other) {
    other.app();
    const int32_t owner = other.player_->GetComponent<engine::NetworkView>()->ownerActorNumber();
    app();
    for (Player* candidate : engine::FindObjectsOfType<Player>())
        if (candidate->GetComponent<engine::NetworkView>()->ownerActorNumber() == owner) return candidate;
    return nullptr;
}

std::string CoopPeer::Problems() {
    std::string problems;
    for (const engine::LogEntry& entry : app().log().captured())
        if (entry.level != engine::LogLevel::Info) problems += entry.message + "\n";
    return problems;
}

void CoopRoomTest::SetUp() {
    network_ = std::make_shared<engine::LoopbackNetwork>();
    network_->AddServer("eu-server");
    host_ = std::make_unique<CoopPeer>(network_, true);
    guest_ = std::make_unique<CoopPeer>(network_, false);
    engine::RoomOptions options;
    options.publishUserId = true;
    host_->app();
    ASSERT_TRUE(engine::RoomService::Get().CreateRoom("raft", options));
    ASSERT_TRUE(StepUntil([&] {
        host_->app();
        return engine::RoomService::Get().InRoom();
    }));
    guest_->app();
    ASSERT_TRUE(engine::RoomService::Get().JoinRoom("raft"));
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        return engine::RoomService::Get().InRoom();
    }));
    // Both games are in the room by now, so each player is instantiated over the network with the
    // other game there to receive it.
    host_->Enter();
    guest_->Enter();
    ASSERT_TRUE(StepUntil([&] { return host_->CopyOf(*guest_) && guest_->CopyOf(*host_); }));
}

void CoopRoomTest::TearDown() {
    guest_.reset();
    host_.reset();
}

// The condition is tested before each frame, so one that already holds costs no frame. It is
// called once more for the result, so it must give the same answer when asked twice.
bool CoopRoomTest::StepUntil(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames && !done(); ++frame) StepFrames(1);
    return done();
}

// The guest steps last, so its app is the current one afterwards. Code that then acts for the host
// must call host_->app() first.
void CoopRoomTest::StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        host_->app().Step();
        guest_->app().Step();
    }
}

}  // namespace network_test
