#pragma once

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

using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BuildTrigger;

// The snap colliders of the piece that offer the type, in hierarchy order.
inline std::vector<BaseBuildTriggerCollider*> SnapsFor(BasePoolingBuilding& piece, BuildItemId type) {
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

// A host and a guest in one loopback room, both on their starting floor with their players.
class BuildingRoom : public testing::Test {
protected:
    void SetUp() override {
        network_ = std::make_shared<engine::LoopbackNetwork>();
        network_->AddServer("eu-server");
        host_ = std::make_unique<Peer>(network_, "host", true);
        guest_ = std::make_unique<Peer>(network_, "guest", false);
        testing_support::MeetInRoom(*host_, *guest_,
                                    [this](const std::function<bool()>& done) { return StepUntil(done); });
        if (HasFatalFailure()) return;
        host_->Enter();
        guest_->Enter();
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

}  // namespace building_test
