/*
 * Builds complete games inside one process and joins them through a loopback network. Each Peer
 * owns an App with its scene services. The engine's singletons answer for whichever app is
 * current, so the accessors switch to their own app before they look anything up. A peer is
 * constructed first, gets into the room next and enters last, because Enter picks the networked or
 * the local player by asking whether it is in a room. The fixture's Meet and Join follow that
 * order and step all peers in lockstep until they see each other.
 */
#include "tests/game/world/IslandsRoom.hpp"

#include <cmath>

#include "content/scenes/GameScenes.hpp"
#include "content/ui/IslandTripWindows.hpp"
#include "content/world/IslandCatalogue.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/serial/Record.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/ReadinessCheckWindow.hpp"
#include "game/ui/windows/RouteChoiceWindow.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/world/PropsController.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/PieceServices.hpp"
#include "tests/support/TestApp.hpp"

namespace islands_test {

namespace {

// Every peer runs at this frame time, and StepSeconds turns seconds into frames with it.
constexpr float kFrameSeconds = 0.1f;

}  // namespace

IslandRouteListData Route(IslandRouteListData::IslandSize size, IslandRouteListData::IslandType type) {
    IslandRouteListData route;
    route.islandSize = size;
    route.islandType = type;
    route.latitude = "N12.5";
    route.longitude = "E100.25";
    return route;
}

// Sets up services in order: the app becomes current before the first object is created, since
// objects go into the current app. The user name and the master flag have no effect without a
// network.
Peer::Peer(const std::shared_ptr<engine::LoopbackNetwork>& network, const std::string& user, bool master) {
    engine::AppOptions options = testing_support::TestAppOptions(folder_.path());
    options.frameDeltaTime = kFrameSeconds;
    app_ = std::make_unique<engine::App>(options);
    app_->log().SetStderr(false);
    // Log lines are captured instead of printed, so tests can search them for expected warnings
    // and errors.
    app_->log().StartCapture();
    app_->MakeCurrent();
    engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    engine::SceneObject& canvas = engine::ui::CreateUiObject("Canvas");
    content::AddIslandTripWindows(ui, engine::ui::RectOf(canvas));
    saves_ = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    saves_->SavingData.ResetSave();
    entities_ = testing_support::MakePieceServices(*app_);
    content::RegisterGameScenes(*app_);
    engine::SceneObject::Create("Items").AddComponent<Torvane::Database::DatabaseItem>();
    engine::SceneObject::Create("Props").AddComponent<PropsController>();
    content::SetUpIslandManager(engine::SceneObject::Create("Islands").AddComponent<IslandManager>());
    engine::SceneObject::Create("GameManager")
        .AddComponent<Torvane::GameManager>()
        .ChangeState(Torvane::GameState::InGame);
    // An offline peer is complete here; the room hook, the lobby and the connection are set up for
    // networked peers alone.
    if (!network) return;
    NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
    LobbyController::room().isMasterClient = master;
    LobbyController::Init();
    testing_support::ConnectToLoopbackServer(*app_, network, user);
}

// The app is made current first so that the disconnect ends this peer's connection and not
// another's. It has to come before the app is destroyed.
Peer::~Peer() {
    app_->MakeCurrent();
    engine::RoomService::Get().Disconnect();
    app_.reset();
}

// The choice lasts until another peer's accessor is called, so code that mixes peers must call
// this again before using a singleton.
engine::App& Peer::app() {
    app_->MakeCurrent();
    return *app_;
}

SaveLoadManager& Peer::saves() {
    app();
    return *saves_;
}

IslandManager& Peer::islands() {
    app();
    return *IslandManager::Instance();
}

BaseUIManager& Peer::ui() {
    app();
    return *BaseUIManager::Instance();
}

ReadinessCheckWindow& Peer::check() {
    return *ReadinessCheckWindow::Of(&ui());
}

RouteChoiceWindow& Peer::routes() {
    return *RouteChoiceWindow::Of(&ui());
}

Torvane::GameManager& Peer::game() {
    app();
    return *Torvane::GameManager::Instance();
}

// In a room this must run after the join has finished, otherwise the player would be spawned
// locally and the other peers would not see it.
void Peer::Enter() {
    app();
    engine::SceneObject* object = engine::RoomService::Get().InRoom()
                                      ? engine::RoomService::Get().Instantiate(
                                            PlayerSpawner::kPlayerNetTemplate,
                                            engine::Vector3{0.0f, 1.5f, -3.0f}, engine::kIdentityRotation)
                                      : app_->templates().Instantiate(PlayerSpawner::kPlayerTemplate);
    ASSERT_NE(object, nullptr);
    player_ = object->GetComponent<Player>();
    Player::SetInstance(player_.get());
    player_->fpsController->SetEnabled(false);  // no ground below: it would fall and swim
    player_->SetCurrentState(PlayerState::Stay);
    // Both flags are set by hand, so the player counts as having its data without any transfer.
    // The check allows for a player that lacks this component.
    if (player_->AdditionalRPCs) {
        player_->AdditionalRPCs->WorldDataHaveBeenReceived = true;
        player_->AdditionalRPCs->PlayerDataHaveBeenReceived = true;
    }
}

BasePoolingBuilding& Peer::Built(BuildItemId type, const engine::Vector3& position) {
    app();
    auto& piece = *entities_->CreateTemplateObject(type).GetComponent<BasePoolingBuilding>();
    // The piece is placed before it is built, so that building sees the final position.
    piece.transform().SetPosition(position);
    piece.OnBuildHammer();
    return piece;
}

void Peer::PutPage(int32_t cell, const IslandRouteListData& route) {
    app();
    // The item is the small page whatever size the route has: a Medium route still counts as a
    // small page here, and PageCount relies on that. The route itself travels as serialized text
    // in the slot.
    player_->Inventory->AllInventoryCells().at(cell)->SetSlotModelAt(
        0, static_cast<int32_t>(ItemType::IslandScannerRoutePageSmall), 100, 1, 1,
        engine::SerializeRecord(route));
}

int32_t Peer::PageCount() {
    app();
    return player_->Inventory->GetCountAtInventory(ItemType::IslandScannerRoutePageSmall);
}

// The host must be in the room before the first guest tries to join it. A count of zero leaves
// just the network and its server.
void IslandsRoomTest::Meet(int count) {
    network_ = std::make_shared<engine::LoopbackNetwork>();
    network_->AddServer("eu-server");
    for (int index = 0; index < count; ++index) {
        if (index == 0) {
            peers_.push_back(std::make_unique<Peer>(network_, "host", true));
            peers_.back()->app();
            ASSERT_TRUE(engine::RoomService::Get().CreateRoom("raft", {}));
            ASSERT_TRUE(StepUntil([this] {
                // Stepping leaves the last peer current, so the host has to be selected again
                // before its room service is asked.
                peers_.front()->app();
                return engine::RoomService::Get().InRoom();
            }));
            peers_.front()->Enter();
        } else {
            Join();
        }
    }
}

Peer& IslandsRoomTest::Join() {
    // The name uses the size before the insertion, so with the host alone in the list the first
    // guest becomes guest-1.
    peers_.push_back(std::make_unique<Peer>(network_, "guest-" + std::to_string(peers_.size()), false));
    Peer& joined = *peers_.back();
    joined.app();
    EXPECT_TRUE(engine::RoomService::Get().JoinRoom("raft"));
    EXPECT_TRUE(StepUntil([&joined] {
        joined.app();
        return engine::RoomService::Get().InRoom();
    }));
    joined.Enter();
    // Every app must hold this many players: with three peers, each of the three apps has to show
    // three.
    const size_t expected = peers_.size();
    EXPECT_TRUE(StepUntil([this, expected] {
        for (auto& peer : peers_) {
            peer->app();
            if (engine::FindObjectsOfType<Player>().size() != expected) return false;
        }
        return true;
    })) << "every peer sees every player";
    return joined;
}

// Peers leave from the back, so guests go first and the master last.
void IslandsRoomTest::TearDown() {
    while (!peers_.empty()) peers_.pop_back();
}

// Each round steps every peer by one frame, so their clocks stay together. The condition may find
// any peer current and must select its own.
bool IslandsRoomTest::StepUntil(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames && !done(); ++frame)
        for (auto& peer : peers_) peer->app().Step();
    return done();
}

void IslandsRoomTest::StepSeconds(float seconds) {
    // Rounds to the nearest frame, so 1 s becomes 10 frames. A plain cast could lose a frame when
    // the division lands just below a whole number.
    const int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
    for (int frame = 0; frame < frames; ++frame)
        for (auto& peer : peers_) peer->app().Step();
}

}  // namespace islands_test
