/*
 * Builds the small games that the shark tests run in and steps them frame by frame. A peer owns
 * one app with its services; several apps can exist at once, but one is current, and scene calls
 * act on that one. Methods that touch the scene therefore make their app current first, while the
 * plain accessors in the header do not. The offline fixture drives one peer, and the room fixture
 * joins two through a loopback server and steps the host before the guest.
 */
#include "tests/game/world/SharkWorld.hpp"

#include <cmath>

#include "content/items/PickableTemplates.hpp"
#include "content/scenes/GameScenes.hpp"
#include "content/world/SharkContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/PieceServices.hpp"
#include "tests/support/TestApp.hpp"

namespace shark_test {

namespace {

constexpr int kPlayerLayer = 9;

}  // namespace

SharkPeer::SharkPeer(const std::shared_ptr<engine::LoopbackNetwork>& network, const std::string& user,
                     bool master) {
    engine::AppOptions options = testing_support::TestAppOptions(folder_.path());
    // A fixed frame length makes simulated time independent of the machine, and StepSeconds counts
    // its frames by the same constant.
    options.frameDeltaTime = kFrameSeconds;
    app_ = std::make_unique<engine::App>(options);
    app_->log().SetStderr(false);
    app_->log().StartCapture();
    // Must come before the first Create, which puts its object into the current app.
    app_->MakeCurrent();
    engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
    auto& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    ui.IndicatorController = engine::SceneObject::Create("Indicators").AddComponent<IndicatorController>();
    alarm_ = content::AddSharkAttackIndicator(ui.transform());
    ui.IndicatorController->SharkAttackIndicator = alarm_;
    // The alarm starts switched off, so a test that finds it active knows the shark raised it.
    alarm_->SetIsActive(false);
    saves_ = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    saves_->SavingData.ResetSave();
    entities_ = testing_support::MakePieceServices(*app_);
    content::RegisterGameScenes(*app_);
    content::RegisterPickables(*app_);
    content::RegisterSharks(*app_);
    engine::SceneObject::Create("Items").AddComponent<Torvane::Database::DatabaseItem>();
    settings_ = engine::SceneObject::Create("Settings").AddComponent<SettingsGameManager>();
    enemies_ = engine::SceneObject::Create("Enemies").AddComponent<EnemyManager>();
    // The enemy registry is set up after the shark templates have been registered with the app.
    content::SetUpSharks(*enemies_);
    game_ = engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    game_->ChangeState(Torvane::GameState::InGame);
    // An offline peer is complete here; `user` and `master` have no effect without a network.
    if (!network) return;
    // The room service is asked on each call, so the answer follows the connection as it opens and
    // closes.
    NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
    LobbyController::room().isMasterClient = master;
    testing_support::ConnectToLoopbackServer(*app_, network, user);
}

SharkPeer::~SharkPeer() {
    // Another peer may be current by now, and Disconnect has to reach this peer's room service.
    // The app then ends before the temporary folder, which is a member and is removed after this
    // body.
    app_->MakeCurrent();
    engine::RoomService::Get().Disconnect();
    app_.reset();
}

engine::App& SharkPeer::app() {
    app_->MakeCurrent();
    return *app_;
}

BasePoolingBuilding& SharkPeer::Built(BuildItemId type, const engine::Vector3& position) {
    app();
    auto& piece = *entities_->CreateTemplateObject(type).GetComponent<BasePoolingBuilding>();
    piece.transform().SetPosition(position);
    // The piece is moved before it is built, so that building finds it at its final place.
    piece.OnBuildHammer();
    return piece;
}

Player& SharkPeer::Swimmer(const engine::Vector3& position, bool onRaft) {
    app();
    engine::SceneObject* object = app_->templates().Instantiate(PlayerSpawner::kPlayerTemplate);
    EXPECT_NE(object, nullptr);
    Player& player = *object->GetComponent<Player>();
    // Makes this player the local one, in place of an earlier player.
    Player::SetInstance(&player);
    player.fpsController->SetEnabled(false);  // no ground or water below: it would fall
    player.fpsController->onDovo = onRaft;
    // The layer goes on the controller's object, which is also the one moved to the place, so the
    // senses find the body where the test put it.
    player.fpsController->gameObject().SetLayer(kPlayerLayer);
    player.fpsController->transform().SetPosition(position);
    return player;
}

Shark& SharkPeer::shark() {
    app();
    Shark* found = enemies_->GetRandomShark();
    EXPECT_NE(found, nullptr) << "no shark is registered";
    return *found;
}

SharkWorldTest::SharkWorldTest() : world_(std::make_unique<SharkPeer>()) {}

SharkWorldTest::~SharkWorldTest() {
    world_.reset();
}

void SharkWorldTest::StepSeconds(float seconds) {
    // Rounded, because a float quotient can fall just below a whole number and truncation would
    // then lose a frame; 0.5 seconds give 5 frames.
    const int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
    for (int frame = 0; frame < frames; ++frame) world_->app().Step();
}

// The behaviour is written to the save before the shark is made and loaded again afterwards, which
// rolls its raft wait. The pose comes last and replaces the spawn point's. shark() picks a random
// registered shark, so a test that calls this again destroys the earlier shark first.
Shark& SharkWorldTest::MakeShark(SharkBehavior behavior, const engine::Vector3& position) {
    world_->app();
    world_->saves().GameConfig.SharkBehavior = behavior;
    world_->enemies().ResurrectShark();
    Shark& shark = world_->shark();
    shark.LoadGameConfig(behavior);
    shark.transform().SetPositionAndRotation(position, engine::kIdentityRotation);
    return shark;
}

void SharkRoomTest::SetUp() {
    network_ = std::make_shared<engine::LoopbackNetwork>();
    // The server has to exist before the peers connect to it in their constructors.
    network_->AddServer("eu-server");
    host_ = std::make_unique<SharkPeer>(network_, "host", true);
    guest_ = std::make_unique<SharkPeer>(network_, "guest", false);
    testing_support::MeetInRoom(*host_, *guest_,
                                [this](const std::function<bool()>& done) { return StepUntil(done); });
    if (HasFatalFailure()) return;
}

void SharkRoomTest::TearDown() {
    guest_.reset();
    host_.reset();
}

// The condition is tested before each pair of steps, so one that already holds costs no frame. It
// is tested again for the result and must bear repeated calls. The default of 200 frames is 20
// simulated seconds.
bool SharkRoomTest::StepUntil(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames && !done(); ++frame) {
        host_->app().Step();
        guest_->app().Step();
    }
    return done();
}

void SharkRoomTest::StepBoth(int frames) {
    // A condition that is never true uses up the full number of frames.
    StepUntil([] { return false; }, frames);
}

}  // namespace shark_test
