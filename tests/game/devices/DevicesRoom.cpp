/*
 * Runs two or three game apps in one process and joins them in a room over a loopback network.
 * Each Peer owns an app with its services, save data and player, and DevicesRoomTest steps all
 * apps in turn, one frame each, so messages can travel between them. One app is current at a time,
 * and app() selects it; code that creates or finds objects must select its peer first. SetUp
 * connects the peers, lets them meet, spawns the players and waits until both peers see both.
 */
#include "tests/game/devices/DevicesRoom.hpp"

#include <cmath>
#include <stdexcept>

#include "content/scenes/GameScenes.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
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
#include "game/player/PlayerSpawner.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/PieceServices.hpp"
#include "tests/support/TestApp.hpp"

namespace devices_test {

namespace {

constexpr float kFrameSeconds = 0.1f;

// Counts the peer's own player and the copies of the others, and leaves that peer's app current.
size_t PlayersSeen(Peer& peer) {
    peer.app();
    return engine::FindObjectsOfType<Player>().size();
}

}  // namespace

Peer::Peer(const std::shared_ptr<engine::LoopbackNetwork>& network, const std::string& user, bool master) {
    engine::AppOptions options = testing_support::TestAppOptions(folder_.path());
    options.frameDeltaTime = kFrameSeconds;
    app_ = std::make_unique<engine::App>(options);
    app_->log().SetStderr(false);
    app_->log().StartCapture();
    // Must come before the first Create, because scene objects and services go into the current
    // app.
    app_->MakeCurrent();
    engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
    engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    saves_ = engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
    saves_->SavingData.ResetSave();
    entities_ = testing_support::MakePieceServices(*app_);
    content::RegisterGameScenes(*app_);
    engine::SceneObject::Create("Items").AddComponent<Torvane::Database::DatabaseItem>();
    engine::SceneObject::Create("GameManager")
        .AddComponent<Torvane::GameManager>()
        .ChangeState(Torvane::GameState::InGame);
    NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
    LobbyController::room().isMasterClient = master;
    // Connecting comes last, when the scenes, services and the master flag are in place.
    testing_support::ConnectToLoopbackServer(*app_, network, user);
}

Peer::~Peer() {
    // Disconnect acts on the current app's room service, so this peer is selected first, and its
    // app is destroyed only afterwards.
    app_->MakeCurrent();
    engine::RoomService::Get().Disconnect();
    app_.reset();
}

engine::App& Peer::app() {
    app_->MakeCurrent();
    return *app_;
}

SaveLoadManager& Peer::saves() {
    app();
    return *saves_;
}

void Peer::Enter() {
    app();
    // Spawned through the room service, so the other peers get a copy of this player.
    engine::SceneObject* object = engine::RoomService::Get().Instantiate(
        PlayerSpawner::kPlayerNetTemplate, engine::Vector3{0.0f, 1.5f, -3.0f}, engine::kIdentityRotation);
    ASSERT_NE(object, nullptr);
    player_ = object->GetComponent<Player>();
    Player::SetInstance(player_.get());
    player_->fpsController->SetEnabled(false);  // no ground below: it would fall and swim
    player_->SetCurrentState(PlayerState::Stay);
    // A hand of one cell stands behind the active slot; Hold, Held and the use helpers all work on
    // its cell 0.
    auto& hand = engine::SceneObject::Create("Hand").AddComponent<Torvane::UI::Slots::SlotModel>();
    hand.Init(1);
    player_->Inventory->activeSlot->slotModel = hand;
    player_->AdditionalRPCs->WorldDataHaveBeenReceived = true;
    player_->AdditionalRPCs->PlayerDataHaveBeenReceived = true;
}

Player& Peer::CopyOf(const Player& other) {
    app();
    // The owner's actor number is the same on all peers, while the Player objects differ. If the
    // copy has not arrived yet, this throws instead of returning a wrong player.
    const int32_t owner = other.GetComponent<engine::NetworkView>()->ownerActorNumber();
    for (Player* candidate : engine::FindObjectsOfType<Player>())
        if (candidate->GetComponent<engine::NetworkView>()->ownerActorNumber() == owner) return *candidate;
    throw std::runtime_error("no copy of the player");
}

BasePoolingBuilding& Peer::Built(BuildItemId type, const engine::Vector3& position) {
    app();
    auto& piece = *entities_->CreateTemplateObject(type).GetComponent<BasePoolingBuilding>();
    // The position is set before OnBuildHammer, so the piece is built at its final place.
    piece.transform().SetPosition(position);
    piece.OnBuildHammer();
    return piece;
}

void Peer::Hold(ItemType item, int32_t quantity, int32_t condition, const std::string& data) {
    app();
    Torvane::UI::Slots::SlotModel& hand = *player_->Inventory->activeSlot->slotModel;
    if (item == ItemType::None)
        hand.ResetSlotAt(0);
    else
        hand.SetSlotModelAt(0, static_cast<int32_t>(item), condition, 1, quantity, data);
}

ItemType Peer::Held() {
    app();
    return player_->Inventory->activeSlot->slotModel->GetItemType();
}

void DevicesRoomTest::SetUp() {
    network_ = std::make_shared<engine::LoopbackNetwork>();
    network_->AddServer("eu-server");
    host_ = std::make_unique<Peer>(network_, "host", true);
    guest_ = std::make_unique<Peer>(network_, "guest", false);
    testing_support::MeetInRoom(*host_, *guest_,
                                [this](const std::function<bool()>& done) { return StepUntil(done); });
    // A failed ASSERT inside MeetInRoom does not end SetUp by itself, and Enter needs a joined
    // room.
    if (HasFatalFailure()) return;
    host_->Enter();
    guest_->Enter();
    ASSERT_TRUE(StepUntil([&] { return PlayersSeen(*host_) == 2 && PlayersSeen(*guest_) == 2; }));
}

void DevicesRoomTest::AddSecondGuest() {
    secondGuest_ = std::make_unique<Peer>(network_, "guest2", false);
    secondGuest_->app();
    // The host and the first guest must already be in this room, or the wait for three players
    // below runs out.
    ASSERT_TRUE(engine::RoomService::Get().JoinRoom("raft"));
    ASSERT_TRUE(StepUntil([&] {
        secondGuest_->app();
        return engine::RoomService::Get().InRoom();
    }));
    secondGuest_->Enter();
    ASSERT_TRUE(StepUntil([&] {
        return PlayersSeen(*host_) == 3 && PlayersSeen(*guest_) == 3 && PlayersSeen(*secondGuest_) == 3;
    }));
}

void DevicesRoomTest::TearDown() {
    // The guests leave before the host; resetting the second guest does nothing if none was added.
    secondGuest_.reset();
    guest_.reset();
    host_.reset();
}

bool DevicesRoomTest::StepUntil(const std::function<bool()>& done, int frames) {
    // The condition is tested before each round and once more at the end, so it can succeed
    // without a step or after the very last one. The app left current is the last one stepped or
    // the one `done` selected.
    for (int frame = 0; frame < frames && !done(); ++frame) {
        host_->app().Step();
        guest_->app().Step();
        if (secondGuest_) secondGuest_->app().Step();
    }
    return done();
}

void DevicesRoomTest::StepBoth(int frames) {
    // The condition never holds, so exactly `frames` rounds run, with the second guest included if
    // there is one.
    StepUntil([] { return false; }, frames);
}

void DevicesRoomTest::StepSeconds(float seconds) {
    // Rounds to whole frames instead of cutting off, so a quotient just below 5 still gives 5
    // frames for 0.5 s. Less than half a frame, such as 0.04 s, steps nothing.
    StepBoth(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

}  // namespace devices_test
