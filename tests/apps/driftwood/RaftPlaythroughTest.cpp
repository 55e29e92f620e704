#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/timeline/PlayableDirector.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/moving/MovableBuildingTrigger.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/guided/IntroCutscene.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/CraftingWindow.hpp"
#include "game/world/PropsController.hpp"
#include "game/world/WaveObjectMover.hpp"
#include "tests/apps/driftwood/BootedBuilding.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::SceneController;
using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

// What a saved game must bring back.
struct Snapshot {
    size_t floors = 0;
    engine::Vector3 movedFloorAt{0.0f};
    int32_t ropes = 0;
    int32_t planks = 0;
    engine::Vector3 playerAt{0.0f};
};

size_t LiveFloors() {
    size_t count = 0;
    for (const auto& piece : BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == BuildItemId::Floor && piece->gameObject().activeInHierarchy())
            ++count;
    return count;
}

// The game booted on the fixture's data folder, played through its menus, its windows driven through
// their public operations the way their buttons do.
class RaftPlaythroughTest : public booted_test::BootedGameTest {
protected:
    static SaveLoadManager& Saves() { return *SaveLoadManager::Instance(); }
    static Player& LocalPlayer() { return *Player::Instance(); }
    static Torvane::UI::PlayerInventory& Inventory() { return *LocalPlayer().Inventory; }

    // The new-game window's play button for a survival world in slot 0.
    void StartFastStartSurvivalInSlotZero() {
        GameConfig options = SurvivalGameConfig();
        options.StartingResources = StartingResources::FastStart;
        options.FloatingResources = FloatingResources::Much;
        Saves().SavingData.gameConfig = options;
        SaveLoadManager::SetSlotSave(0);
        Saves().ClearAllSavePlayerData();
        SceneController::Instance()->StartNewGameCutscene();
        app().StepSeconds(2.0f);
        SceneController::Instance()->LoadSurvivalFromCutScene();
        app().StepSeconds(2.0f);
        ASSERT_EQ(GameManager::Instance()->gameState(), GameState::InGameCutscene);
        const auto intro = GameManager::Instance()->introCutscene->cutscene;
        app().StepSeconds(static_cast<float>(intro->duration()) + 1.0f);
        ASSERT_EQ(GameManager::Instance()->gameState(), GameState::InGame);
    }

    Snapshot Take() const {
        Snapshot now;
        now.floors = LiveFloors();
        if (BasePoolingBuilding* moved = SaveLoadManager::Instance()->GetBuildingWithID(movedId_))
            now.movedFloorAt = moved->transform().position();
        now.ropes = Inventory().GetCountAtInventory(ItemType::Rope);
        now.planks = Inventory().GetCountAtInventory(ItemType::Planks);
        now.playerAt = LocalPlayer().fpsController->transform().position();
        return now;
    }
    static void ExpectSame(const Snapshot& got, const Snapshot& want) {
        EXPECT_EQ(got.floors, want.floors);
        // Floors bob on the waves, so only their plan position is exact.
        EXPECT_NEAR(got.movedFloorAt.x, want.movedFloorAt.x, 1e-3f)
            << "the moved floor stands where it was moved";
        EXPECT_NEAR(got.movedFloorAt.z, want.movedFloorAt.z, 1e-3f)
            << "the moved floor stands where it was moved";
        EXPECT_NEAR(got.movedFloorAt.y, want.movedFloorAt.y, WaveObjectMover::kWaveAmplitude);
        EXPECT_EQ(got.ropes, want.ropes);
        EXPECT_EQ(got.planks, want.planks);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(got.playerAt, want.playerAt, 0.3f)))
            << "the player is back: " << got.playerAt.x << ", " << got.playerAt.y << ", " << got.playerAt.z;
    }

    int32_t movedId_ = 0;
};

TEST_F(RaftPlaythroughTest, ANewRaftIsPlayedSavedAndContinuedAcrossARestart) {
    ASSERT_EQ(GameManager::Instance()->gameState(), GameState::MainMenu);
    StartFastStartSurvivalInSlotZero();
    PropsController& props = *PropsController::Instance();
    ASSERT_GT(props.spawnedObjects.size(), 0u) << "debris lies around the raft";
    const size_t laidOut = props.spawnedObjects.size() + props.spawnCommands.size();

    // Hook and take debris that has not drifted into the raft yet (the pieces lie at random).
    const auto free = std::ranges::find_if(props.spawnedObjects, [](const engine::Ref<WaterFloating>& piece) {
        return piece && !piece->reachedDovo;
    });
    ASSERT_NE(free, props.spawnedObjects.end()) << "debris drifts free of the raft";
    engine::Ref<WaterFloating> debris = *free;
    const auto& contents = *debris->pickable->slotModel;
    ASSERT_FALSE(contents.IsEmpty()) << "debris holds something";
    const auto found = static_cast<ItemType>(contents.propID.front());
    const int32_t foundBefore = Inventory().GetCountAtInventory(found);
    const int32_t foundCount = contents.quantity.front();
    debris->OnHooked();
    EXPECT_TRUE(debris->isHooked);
    debris->pickable->OnPickUp(LocalPlayer());
    app().StepSeconds(3.0f);
    EXPECT_EQ(Inventory().GetCountAtInventory(found), foundBefore + foundCount);
    EXPECT_EQ(std::ranges::count(props.spawnedObjects, debris), 0) << "the taken piece is gone";
    EXPECT_EQ(props.spawnedObjects.size() + props.spawnCommands.size(), laidOut)
        << "every piece taken or drifted away is replaced";

    // Craft rope.
    Inventory().AddItem(ItemType::Seaweed, 3, true);
    const int32_t ropesBefore = Inventory().GetCountAtInventory(ItemType::Rope);
    CraftingWindow& crafting = *BaseUIManager::Instance()->CraftingWindow;
    GameManager::Instance()->ChangeState(GameState::CraftMenu);
    for (const auto& slot : crafting.craftSlots)
        if (slot && slot->GetOutputItemType() == ItemType::Rope) slot->Select();
    crafting.Craft();
    app().Step();
    EXPECT_EQ(Inventory().GetCountAtInventory(ItemType::Rope), ropesBefore + 1);
    GameManager::Instance()->ChangeState(GameState::InGame);

    // Build two floors beside the first, move one, remove the other.
    Inventory().AddItem(ItemType::Planks, 40, true);
    BasePoolingBuilding& first = *Saves().SavingData.floors->front().baseBuilding;
    first.GetComponent<Torvane::Building::BuildTrigger>()->Activate(BuildItemId::Floor, false);
    const size_t floorsBefore = LiveFloors();
    for (int side : {0, 1}) {
        BaseBuildTriggerCollider& snap = booted_test::SnapFor(first, BuildItemId::Floor, side);
        engine::RaycastHit hit = booted_test::HitOn(snap);
        snap.HandleBuilding(BuildItemId::Floor, hit, true, &LocalPlayer());
    }
    ASSERT_EQ(LiveFloors(), floorsBefore + 2);
    BasePoolingBuilding* moved = Saves().GetBuildingWithID(Saves().SavingData.floors->at(floorsBefore).id);
    ASSERT_NE(moved, nullptr);
    movedId_ = moved->id;
    auto& marker = *moved->GetComponentInChildren<Torvane::Building::MovableBuildingTrigger>();
    marker.OnStartMove();
    BaseBuildTriggerCollider& target = booted_test::SnapFor(first, BuildItemId::Floor, 2);
    engine::RaycastHit hit = booted_test::HitOn(target);
    target.HandleMoving(hit, true, &LocalPlayer(), marker);
    EXPECT_EQ(moved->id, movedId_);
    const int32_t removedId = Saves().SavingData.floors->back().id;
    BasePoolingBuilding* removed = Saves().GetBuildingWithID(removedId);
    ASSERT_NE(removed, nullptr);
    removed->GetComponentInChildren<Torvane::Building::PoolDestructionObject>(true)->DestroyObject(
        &LocalPlayer());
    app().Step();
    EXPECT_EQ(Saves().GetBuildingWithID(removedId), nullptr);
    EXPECT_EQ(LiveFloors(), floorsBefore + 1);

    // Open the inventory, pause, go to the main menu and continue slot 0.
    GameManager::Instance()->ChangeState(GameState::InventoryMenu);
    app().Step();
    EXPECT_TRUE(IsOpen(BaseUIManager::Instance()->InventoryWindow));
    GameManager::Instance()->ChangeState(GameState::InGame);
    LocalPlayer().fpsController->WarpToPosition(first.transform().position() +
                                                engine::Vector3{0.3f, 1.2f, 0.2f});
    app().StepSeconds(2.0f);  // the player lands on the raft
    const Snapshot played = Take();
    GameManager::Instance()->PauseGame();
    app().Step();
    GameManager::Instance()->DropToMainMenu();
    app().Step(5);
    ASSERT_EQ(GameManager::Instance()->gameState(), GameState::MainMenu);
    GameManager::Instance()->ResumeGame();
    app().Step(5);
    ASSERT_EQ(GameManager::Instance()->gameState(), GameState::InGame);
    {
        SCOPED_TRACE("continued");
        ExpectSame(Take(), played);
    }

    GameManager::Instance()->PauseGame();
    app().Step();
    Restart();
    GameManager::Instance()->ResumeGame();
    app().Step(5);
    {
        SCOPED_TRACE("after a restart");
        ExpectSame(Take(), played);
    }
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
}

}  // namespace
