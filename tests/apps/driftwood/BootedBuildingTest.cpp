/*
 * Builds pieces on a fresh raft by way of the building window and checks that they stand, survive
 * a restart and work. BuildFromWindow carries the whole path: it grants the materials, picks the
 * recipe's cell, confirms that the player is in build mode, and then places the piece on a snap
 * place found by the helpers in booted_test. It returns the new piece, so that the next one can be
 * attached to it, as the roof is to the wall. StandingPieces supplies the counts compared before
 * and after.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/physics/Physics.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/lift/LiftBaseBuilding.hpp"
#include "game/devices/lift/LiftInteractionObjects.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/hud/LevelProgressBar.hpp"
#include "game/utils/generated/z_Layers.hpp"
#include "tests/apps/driftwood/BootedBuilding.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

// The pieces standing in the world, counted by type.
std::map<BuildItemId, int> StandingPieces() {
    std::map<BuildItemId, int> count;
    // Empty references and inactive pieces in the cache are passed over. A type with nothing
    // standing has no entry in the map.
    for (const auto& piece : BasePoolingBuilding::Cache())
        if (piece && piece->gameObject().activeInHierarchy()) ++count[piece->buildItemId];
    return count;
}

// A fresh raft built on through the building window, every recipe's level, blueprints and materials
// granted.
class BootedBuildingTest : public booted_test::BootedInGameTest {
protected:
    void SetUp() override {
        BootedInGameTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would use a player that may not exist.
        if (HasFatalFailure()) return;
        Player::Instance()->Stats->SetPlayerLevel(Torvane::UI::LevelProgressBar::kMaxLevel, true);
        PlayerDraftController::Local()->LearnAllDrafts();
        // The hammer in hand, in the last hotbar cell.
        Torvane::UI::PlayerInventory& inventory = Inventory();
        const auto last = static_cast<int32_t>(inventory.hotBar.size()) - 1;
        inventory.AddItemAtSlot(last, Torvane::ItemType::Hammer, 1, true);
        Ui().BottomPanelWindow->SelectSlot(last);
        app().Step();
    }

    static Torvane::UI::PlayerInventory& Inventory() { return *Player::Instance()->Inventory; }

    // The building window's cell for `type` selected and its build pressed with the recipe's
    // materials at hand, then the build press on `snap`.
    BasePoolingBuilding& BuildFromWindow(BuildItemId type, BaseBuildTriggerCollider& snap) {
        SCOPED_TRACE(engine::EnumName(type));
        GameManager::Instance()->ChangeState(GameState::BuildingMenu);
        app().Step();
        EXPECT_TRUE(IsOpen(Ui().BuildingWindow));
        BuildingWindow& window = *Ui().BuildingWindow;
        BuildingWindow::BuildSlotUI* cell = nullptr;
        // Slots without a recipe are skipped. The loop does not stop at a match, so the last cell
        // that builds this type is used.
        for (const auto& slot : window.buildSlots)
            if (slot && slot->receipt && slot->receipt->GetOutputBuildType() == type) cell = slot.get();
        // Throws because the gtest ASSERT macros need a function returning void, and this one
        // returns a reference.
        if (!cell) throw std::runtime_error("no cell builds " + engine::EnumName(type));
        // Exactly one build's worth is added on each call, so no build depends on what earlier
        // ones left over.
        for (const auto& input : cell->receipt->inputs)
            Inventory().AddItem(input.item->itemType, input.count, true);
        cell->Select();
        app().Step();  // the recipe's panel shows
        window.TryBuildSelected(*cell);
        app().Step();
        const Interactions& hands = *Player::Instance()->Interactions;
        EXPECT_TRUE(hands.buildMode);
        EXPECT_EQ(hands.buildItemId, type);
        EXPECT_EQ(GameManager::Instance()->gameState(), GameState::InGame);

        const int before = StandingPieces()[type];
        // The trigger is activated by hand in place of aiming at it. The second argument is true
        // only for a place without offsets: the armchair on the floor's free top passes true, a
        // wall on the floor's edge passes false.
        snap.buildTrigger->Activate(type, snap.BuildOffsets.empty());
        engine::RaycastHit hit = booted_test::HitOn(snap);
        snap.HandleBuilding(hands.buildItemId, hit, true, Player::Instance());
        app().Step();
        EXPECT_EQ(StandingPieces()[type], before + 1) << "the press built one";
        // The piece with the highest id of this type is taken as the new one: with walls 4 and 9
        // standing, 9 is returned. This relies on later pieces getting higher ids.
        BasePoolingBuilding* built = nullptr;
        for (const auto& piece : BasePoolingBuilding::Cache())
            if (piece && piece->buildItemId == type && piece->gameObject().activeInHierarchy() &&
                (!built || piece->id > built->id))
                built = piece.get();
        if (!built) throw std::runtime_error("nothing built for " + engine::EnumName(type));
        return *built;
    }
};

TEST_F(BootedBuildingTest, WallsADoorARoofAndAnArmchairBuiltFromTheWindowAreBackAfterASaveAndARestart) {
    SaveLoadManager& saves = *SaveLoadManager::Instance();
    BasePoolingBuilding& floor = *saves.SavingData.floors->front().baseBuilding;
    BasePoolingBuilding& wall =
        BuildFromWindow(BuildItemId::Wall, booted_test::SnapFor(floor, BuildItemId::Wall));
    // SnapFor counts matching offsets, so skip 1 passes over the match the first wall used, and
    // the door's skip 2 passes over two door matches.
    BuildFromWindow(BuildItemId::Wall, booted_test::SnapFor(floor, BuildItemId::Wall, 1));
    BuildFromWindow(BuildItemId::Door, booted_test::SnapFor(floor, BuildItemId::Door, 2));
    BasePoolingBuilding& roof =
        BuildFromWindow(BuildItemId::Roof, booted_test::SnapFor(wall, BuildItemId::Roof));
    // The ray starts 1.5 below the roof's position and runs 3 units up, so it ends 1.5 above and
    // crosses the roof's level midway.
    EXPECT_TRUE(engine::Physics::Raycast(roof.transform().position() - engine::Vector3{0.0f, 1.5f, 0.0f},
                                         engine::Vector3{0.0f, 1.0f, 0.0f}, 3.0f, z_Layers::lmDovo))
        << "the roof keeps the rain off what stands under it";
    BuildFromWindow(BuildItemId::Armchair, booted_test::FreeSurfaceOnTop(floor));
    // Failed expectations inside BuildFromWindow do not stop the test, so it stops here before a
    // wrong set of pieces becomes the reference.
    ASSERT_FALSE(HasFailure());
    const auto built = StandingPieces();

    // The test never asks for a save itself; what comes back was written by the game. The piece
    // references above belong to the run before Restart and must not be used after it.
    GameManager::Instance()->PauseGame();
    app().Step();
    Restart();
    GameManager::Instance()->ResumeGame();
    app().Step(5);
    ASSERT_EQ(GameManager::Instance()->gameState(), GameState::InGame);
    // Compares the number of pieces of each type, not their positions.
    EXPECT_EQ(StandingPieces(), built);
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedBuildingTest, ALiftWithASectionBuiltOnTheSwayingRaftCarriesItsPlatformToTheTopAndBack) {
    using Torvane::Building::LiftBaseBuilding;
    using Torvane::Building::LiftBaseCommand;
    SaveLoadManager& saves = *SaveLoadManager::Instance();
    BasePoolingBuilding& floor = *saves.SavingData.floors->front().baseBuilding;
    // Casting to a reference throws std::bad_cast if the built piece is not a lift.
    auto& lift = dynamic_cast<LiftBaseBuilding&>(
        BuildFromWindow(BuildItemId::Lift, booted_test::SnapFor(floor, BuildItemId::Lift)));
    BuildFromWindow(BuildItemId::LiftExpand, booted_test::SnapFor(lift, BuildItemId::LiftExpand));
    ASSERT_FLOAT_EQ(lift.maxY, 5.0f);
    const auto press = [&](LiftBaseCommand command) {
        for (LiftInteractionObject* use : lift.GetComponentsInChildren<LiftInteractionObject>(true))
            if (use->command == command) use->Interact(*Player::Instance(), true);
        // Half a second passes first so that the lift can set off; otherwise IsMoving could still
        // be false and end the wait at once. The result is false if the lift has not stopped
        // within the limit.
        app().StepSeconds(0.5f);
        return StepUntil([&] { return !lift.IsMoving(); }, 400);
    };
    ASSERT_TRUE(press(LiftBaseCommand::MoveUp));
    EXPECT_NEAR(lift.PlatformHeight(), 5.0f, 1e-3f);
    // With one section added the top is index 2 and the bottom index 0, matching heights 5 and 0.
    EXPECT_EQ(lift.lastFloorIndex, 2);
    ASSERT_TRUE(press(LiftBaseCommand::MoveDown));
    EXPECT_NEAR(lift.PlatformHeight(), 0.0f, 1e-3f);
    EXPECT_EQ(lift.lastFloorIndex, 0);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
