#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "engine/render/Camera.hpp"
#include "game/building/BuildBlockerTrigger.hpp"
#include "game/building/pieces/BaseBuildingDamagable.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/saveload/SavingBuildableItem.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"
#include "tests/support/LoopbackRoomServer.hpp"
#include "tests/support/TempFolder.hpp"

namespace building_test {
namespace {

using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BuildTrigger;

// The snap colliders of the piece that offer the type, in hierarchy order.
std::vector<BaseBuildTriggerCollider*> SnapsFor(BasePoolingBuilding& piece, BuildItemId type) {
    std::vector<BaseBuildTriggerCollider*> found;
    for (auto* collider : piece.GetComponentsInChildren<BaseBuildTriggerCollider>(true))
        for (const auto& offset : collider->BuildOffsets)
            if (offset.buildId == type) {
                found.push_back(collider);
                break;
            }
    return found;
}

// One game in the room: its own app with the building services, a starting floor (id 0) and its
// local player holding a hammer, standing still above the water.
class Peer {
public:
    Peer(const std::shared_ptr<engine::LoopbackNetwork>& network, const std::string& user, bool master)
        : app_(std::make_unique<engine::App>(testing_support::TestAppOptions(folder_.path()))) {
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        app_->MakeCurrent();
        services_.emplace(MakeBuildingServices(*app_));
        content::RegisterGameScenes(*app_);
        engine::SceneObject::Create("Items").AddComponent<Torvane::Database::DatabaseItem>();  // free recipes
        engine::SceneObject::Create("GameManager")
            .AddComponent<Torvane::GameManager>()
            .ChangeState(Torvane::GameState::InGame);
        NetworkRoomPresence::Get().inRoom = [] { return engine::RoomService::Get().InRoom(); };
        LobbyController::room().isMasterClient = master;
        testing_support::ConnectToLoopbackServer(*app_, network, user);
    }
    ~Peer() {
        app_->MakeCurrent();
        engine::RoomService::Get().Disconnect();
        app_.reset();
    }

    engine::App& app() {
        app_->MakeCurrent();
        return *app_;
    }
    SavingData& world() {
        app();
        return services_->saves.SavingData;
    }
    engine::Log& log() { return app_->log(); }

    // The starting floor and the local player, once the peer is in the room.
    void Enter() {
        app();
        floor_ =
            services_->entities.CreateTemplateObject(BuildItemId::Floor).GetComponent<BasePoolingBuilding>();
        floor_->OnBuildHammer();
        engine::SceneObject* object = engine::RoomService::Get().Instantiate(
            PlayerSpawner::kPlayerNetTemplate, engine::Vector3{0.0f, 1.5f, -3.0f}, engine::kIdentityRotation);
        ASSERT_NE(object, nullptr);
        player_ = object->GetComponent<Player>();
        Player::SetInstance(player_.get());
        player_->fpsController->SetEnabled(false);
        player_->SetCurrentState(PlayerState::Stay);
        hand_ = engine::SceneObject::Create("Hand").AddComponent<Torvane::UI::Slots::SlotModel>();
        hand_->Init(1);
        hand_->AddToModel(0, Torvane::ItemType::Hammer, 1);
        player_->Inventory->activeSlot->slotModel = hand_;
        auto& camera = engine::SceneObject::Create("TestCamera").AddComponent<engine::Camera>();
        player_->cameraControll->mainCamera = camera;
        camera_ = camera;
        player_->AdditionalRPCs->WorldDataHaveBeenReceived = true;
        player_->AdditionalRPCs->PlayerDataHaveBeenReceived = true;
    }

    BasePoolingBuilding& floor() { return *floor_; }
    // A piece of the type from the pool, not built, at the place.
    BasePoolingBuilding& Spawn(BuildItemId type, const engine::Vector3& position) {
        app();
        auto& piece = *services_->entities.CreateTemplateObject(type).GetComponent<BasePoolingBuilding>();
        piece.transform().SetPosition(position);
        return piece;
    }
    Player& player() { return *player_; }
    // This peer's copy of another peer's player.
    Player& CopyOf(const Player& other) {
        app();
        const int32_t owner = other.GetComponent<engine::NetworkView>()->ownerActorNumber();
        for (Player* candidate : engine::FindObjectsOfType<Player>())
            if (candidate->GetComponent<engine::NetworkView>()->ownerActorNumber() == owner)
                return *candidate;
        throw std::runtime_error("no copy of the player");
    }
    int32_t actor() {
        app();
        return engine::RoomService::Get().localPlayer().actorNumber;
    }

    // The camera looks at the point horizontally from 1.5 units away, on the side away from `center`
    // (the starting floor's position by default).
    void AimAt(const engine::Vector3& point, std::optional<engine::Vector3> center = std::nullopt) {
        app();
        engine::Vector3 away = point - center.value_or(floor_->transform().position());
        away.y = 0.0f;
        away = engine::Normalized(away);
        camera_->transform().SetPosition(point + away * 1.5f);
        camera_->transform().SetRotation(engine::LookRotation(-away, engine::vec3::up));
    }
    // One frame with the action pressed in build mode for the type.
    void PressToBuild(BuildItemId type) {
        app();
        player_->Interactions->BuildOn(type);
        app_->Step();  // the sweep shows the snap places
        engine::VirtualInput::Current().PressButton("Action");
        app_->Step();
        engine::VirtualInput::Current().ReleaseButton("Action");
    }
    // The ids of the records of the type, in record order.
    std::vector<int32_t> IdsOf(BuildItemId type) {
        std::vector<int32_t> ids;
        for (const NodeBuilding& node : world().GetBuildingGraph(false))
            if (node.buildingType == type) ids.push_back(node.data->id);
        return ids;
    }

private:
    testing_support::TempFolder folder_;
    std::unique_ptr<engine::App> app_;
    std::optional<BuildingServices> services_;
    engine::Ref<BasePoolingBuilding> floor_;
    engine::Ref<Player> player_;
    engine::Ref<Torvane::UI::Slots::SlotModel> hand_;
    engine::Ref<engine::Camera> camera_;
};

class BuildingMessageTest : public testing::Test {
protected:
    void SetUp() override {
        network_ = std::make_shared<engine::LoopbackNetwork>();
        network_->AddServer("eu-server");
        host_ = std::make_unique<Peer>(network_, "host", true);
        guest_ = std::make_unique<Peer>(network_, "guest", false);
        host_->app();
        ASSERT_TRUE(engine::RoomService::Get().CreateRoom("raft", {}));
        ASSERT_TRUE(StepUntil([&] { return InRoom(*host_); }));
        guest_->app();
        ASSERT_TRUE(engine::RoomService::Get().JoinRoom("raft"));
        ASSERT_TRUE(StepUntil([&] { return InRoom(*guest_); }));
        host_->Enter();
        guest_->Enter();
        ASSERT_TRUE(StepUntil([&] { return Players(*host_) == 2 && Players(*guest_) == 2; }));
    }
    void TearDown() override {
        guest_.reset();
        host_.reset();
    }

    static bool InRoom(Peer& peer) {
        peer.app();
        return engine::RoomService::Get().InRoom();
    }
    static size_t Players(Peer& peer) {
        peer.app();
        return engine::FindObjectsOfType<Player>().size();
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 100) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            host_->app().Step();
            guest_->app().Step();
        }
        return done();
    }
    void StepBoth(int frames) {
        StepUntil([] { return false; }, frames);
    }
    // A call as the peer's room would hand it to the player's copy (the sender's app becomes current).
    static engine::MessageInfo From(Peer& sender, Player& copy, int32_t serverTimestamp = 0) {
        engine::MessageInfo info;
        info.sender.actorNumber = sender.actor();
        info.serverTimestamp = serverTimestamp;
        info.view = copy.GetComponent<engine::NetworkView>();
        return info;
    }

    std::shared_ptr<engine::LoopbackNetwork> network_;
    std::unique_ptr<Peer> host_;
    std::unique_ptr<Peer> guest_;
};

TEST_F(BuildingMessageTest, AGuestsPressIsNumberedByTheMasterAndBuiltUnderThatIdEverywhere) {
    host_->world().floorLastId = 10;
    guest_->world().floorLastId = 7;
    BaseBuildTriggerCollider& snap = *SnapsFor(guest_->floor(), BuildItemId::Wall).front();
    guest_->AimAt(snap.transform().position());
    guest_->PressToBuild(BuildItemId::Wall);
    EXPECT_TRUE(guest_->IdsOf(BuildItemId::Wall).empty()) << "a guest's press builds nothing itself";
    EXPECT_EQ(guest_->world().floorLastId, 7);

    ASSERT_TRUE(StepUntil([&] { return !guest_->IdsOf(BuildItemId::Wall).empty(); }));
    EXPECT_EQ(host_->IdsOf(BuildItemId::Wall), std::vector<int32_t>{10});
    EXPECT_EQ(guest_->IdsOf(BuildItemId::Wall), std::vector<int32_t>{10});
    EXPECT_EQ(host_->world().floorLastId, 11);
    EXPECT_EQ(guest_->world().floorLastId, 11);
    StepBoth(5);
    EXPECT_EQ(host_->IdsOf(BuildItemId::Wall).size(), 1u) << "the forward is not judged again";
}

TEST_F(BuildingMessageTest, ASnapPlaceWithoutACarryingPieceSendsNothingAndBuildsLocally) {
    guest_->app();
    BasePoolingBuilding& loose = guest_->Spawn(BuildItemId::Floor, engine::Vector3{4.0f, 1.0f, 0.0f});
    engine::SceneObject& looseObject = loose.gameObject();
    engine::DestroyImmediate(loose);  // its snap places stay, with no piece above them
    auto* set = looseObject.GetComponent<BuildTrigger>();
    ASSERT_NE(set, nullptr);
    set->Activate(BuildItemId::Wall, false);
    BaseBuildTriggerCollider* snap = looseObject.GetComponentInChildren<BaseBuildTriggerCollider>();
    ASSERT_NE(snap, nullptr);
    set->Deactivate();
    guest_->AimAt(snap->transform().position(), looseObject.transform().position());
    guest_->PressToBuild(BuildItemId::Wall);
    EXPECT_EQ(guest_->IdsOf(BuildItemId::Wall).size(), 1u) << "built at once, without asking the master";
    StepBoth(10);
    EXPECT_TRUE(host_->IdsOf(BuildItemId::Wall).empty()) << "nothing was sent";
}

TEST_F(BuildingMessageTest, MessagesBeforeTheWorldReplayInServerTimestampOrderAfterIt) {
    Player& hostOnGuest = guest_->CopyOf(host_->player());
    guest_->player().AdditionalRPCs->WorldDataHaveBeenReceived = false;
    const std::vector<BaseBuildTriggerCollider*> snaps = SnapsFor(guest_->floor(), BuildItemId::Wall);
    ASSERT_GE(snaps.size(), 3u);
    struct Sent {
        int32_t stamp;  // the server's clock wraps between -16 and 16
        int32_t counter;
    };
    const Sent sent[] = {{16, 12}, {-16, 11}, {16, 13}};
    for (size_t i = 0; i < 3; ++i) {
        BaseBuildTriggerCollider& snap = *snaps[i];
        const engine::MessageInfo info = From(*host_, hostOnGuest, sent[i].stamp);
        guest_->app();
        hostOnGuest.Interactions->RPC_HandleBuilding(
            guest_->floor().id, snap.buildTrigger->GetChildIndex(snap),
            static_cast<uint8_t>(BuildItemId::Wall), engine::Vector3{0.0f}, snap.transform().position(),
            sent[i].counter, false, -1, info);
    }
    StepBoth(3);
    EXPECT_TRUE(guest_->IdsOf(BuildItemId::Wall).empty()) << "queued while the world is missing";
    guest_->player().AdditionalRPCs->WorldDataHaveBeenReceived = true;
    StepBoth(3);
    EXPECT_EQ(guest_->IdsOf(BuildItemId::Wall), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(guest_->world().floorLastId, 14);
}

// The peer's floors cost planks, so a removal that returns resources gives planks back.
void FloorsCostPlanks(Peer& peer) {
    peer.app();
    auto planks = std::make_shared<Torvane::UI::Database::BaseItem>();
    planks->itemType = Torvane::ItemType::Planks;
    planks->maxStack = 100;
    auto receipt = std::make_shared<Torvane::Database::BuildingReceipt>();
    receipt->output = {planks, BuildItemId::Floor};
    receipt->inputs = {Torvane::InputItem{planks, 20}};
    auto* database = Torvane::Database::DatabaseItem::Instance();
    database->items.push_back(planks);
    database->buildingReceipts.push_back(receipt);
}

int32_t Planks(Peer& peer) {
    peer.app();
    return peer.player().Inventory->GetCountAtInventory(Torvane::ItemType::Planks);
}

TEST_F(BuildingMessageTest, AChopInTheRoomRemovesThePieceEverywhereAndOnlyTheChopperGetsResources) {
    FloorsCostPlanks(*host_);
    FloorsCostPlanks(*guest_);
    guest_->app();
    guest_->floor().GetComponentInChildren<Torvane::Building::PoolDestructionObject>(true)->DestroyObject(
        &guest_->player());
    EXPECT_FALSE(guest_->floor().gameObject().activeSelf());
    EXPECT_GT(Planks(*guest_), 0);
    ASSERT_TRUE(StepUntil([&] { return !host_->floor().gameObject().activeSelf(); }));
    EXPECT_TRUE(host_->world().floors->empty());
    EXPECT_EQ(Planks(*host_), 0) << "a receiver never gets resources";
}

TEST_F(BuildingMessageTest, ARemovalBeforeTheWorldWaitsForItAndABittenFloorGoesThroughTheMessage) {
    guest_->player().AdditionalRPCs->WorldDataHaveBeenReceived = false;
    host_->app();
    host_->player().AdditionalRPCs->SendRemoveBuildable(host_->floor().id, false, -1);
    EXPECT_FALSE(host_->floor().gameObject().activeSelf());
    StepBoth(5);
    EXPECT_TRUE(guest_->floor().gameObject().activeSelf()) << "queued while the world is missing";
    guest_->player().AdditionalRPCs->WorldDataHaveBeenReceived = true;
    ASSERT_TRUE(StepUntil([&] { return !guest_->floor().gameObject().activeSelf(); }));

    BasePoolingBuilding& hostFloor = host_->Spawn(BuildItemId::Floor, engine::Vector3{6.0f, 1.0f, 0.0f});
    hostFloor.OnBuildHammer();
    BasePoolingBuilding& guestFloor = guest_->Spawn(BuildItemId::Floor, engine::Vector3{6.0f, 1.0f, 0.0f});
    guestFloor.OnBuildHammer();
    ASSERT_EQ(hostFloor.id, guestFloor.id);
    host_->app();
    auto* health = hostFloor.GetComponentInChildren<Torvane::Building::BaseBuildingDamagable>(true);
    health->SetHP(0.01f);
    health->AttackUpdate();
    EXPECT_FALSE(hostFloor.gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !guestFloor.gameObject().activeSelf(); }));
}

struct SpacingCase {
    const char* name;
    BuildItemId type;
    bool built;
};

class FloorSpacingTest : public BuildingMessageTest, public testing::WithParamInterface<SpacingCase> {};

TEST_P(FloorSpacingTest, TheMasterRefusesAFloorWithinOneUnitOfALiveFloorOfItsOwnType) {
    const SpacingCase& c = GetParam();
    const std::vector<BaseBuildTriggerCollider*> snaps = SnapsFor(host_->floor(), c.type);
    ASSERT_FALSE(snaps.empty());
    BaseBuildTriggerCollider& snap = *snaps.front();
    const int32_t index = snap.buildTrigger->GetChildIndex(snap);
    const engine::Vector3 place = snap.transform().position();
    // A live floor 0.9 from the snap place whose blocker is off, so only the spacing rule can refuse.
    host_->app();
    BasePoolingBuilding& near = host_->Spawn(BuildItemId::Floor, place + engine::Vector3{0.0f, 0.0f, 0.9f});
    near.OnBuildHammer();
    for (auto* blocker : near.GetComponentsInChildren<Torvane::Building::BuildBlockerTrigger>(true))
        blocker->gameObject().SetActive(false);
    const size_t hostBefore = host_->IdsOf(c.type).size();
    const int32_t guestCounter = guest_->world().floorLastId;

    Player& guestOnHost = host_->CopyOf(guest_->player());
    const engine::MessageInfo info = From(*guest_, guestOnHost);
    host_->app();
    guestOnHost.Interactions->RPC_HandleBuilding(host_->floor().id, index, static_cast<uint8_t>(c.type),
                                                 engine::Vector3{0.0f}, place, 0, false, -1, info);
    StepBoth(10);
    EXPECT_EQ(host_->IdsOf(c.type).size(), hostBefore + (c.built ? 1u : 0u));
    if (c.built) {
        EXPECT_EQ(guest_->IdsOf(c.type), host_->IdsOf(c.type)) << "forwarded under the master's id";
    } else {
        EXPECT_EQ(guest_->world().floorLastId, guestCounter) << "nothing was forwarded";
        EXPECT_FALSE(host_->log().Contains("Can nto build")) << "refused by the spacing rule";
    }
}

INSTANTIATE_TEST_SUITE_P(Types, FloorSpacingTest,
                         testing::Values(SpacingCase{"Floor", BuildItemId::Floor, false},
                                         SpacingCase{"FloorLog", BuildItemId::FloorLog, true}),
                         [](const testing::TestParamInfo<SpacingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace building_test
