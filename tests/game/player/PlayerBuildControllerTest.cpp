/*
 * Follows one inventory cell through the placing of a Christmas tree: entering build mode locks
 * the cell, a finished build takes one tree, and an interruption frees the cell with its trees
 * kept. The controller is reached by direct calls and by global events for builds, player state
 * and pause. The tests read the cell, its view, the HUD indicators and the mode flags.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/player/PlayerBuildController.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;
using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::Enums::BuildItemId;

// The local player with an inventory cell and its view, and the build indicators on the HUD.
class PlayerBuildControllerTest : public PlayerTestWorld {
protected:
    // The view sits on the cell's own object and is linked to it by hand. The member cell_ must
    // stay declared before view_, as the view is made from it.
    PlayerBuildControllerTest()
        : build_(*player_.GetComponent<PlayerBuildController>()),
          cell_(engine::SceneObject::Create("Cell").AddComponent<Torvane::UI::Slots::SlotModel>()),
          view_(cell_.gameObject().AddComponent<Torvane::UI::Slots::BaseSlotUI>()) {
        ui_.canBuilding = engine::SceneObject::Create("CanBuild");
        ui_.canNotBuilding = engine::SceneObject::Create("CanNotBuild");
        for (auto& indicator : {ui_.canBuilding, ui_.canNotBuilding}) indicator->SetActive(false);
        cell_.Init(1);
        view_.slotModel = cell_;
    }

    void Fill(ItemType item, int32_t count) {
        // Emptied first, so trees left by an earlier case don't add to the count.
        cell_.ResetSlotAt(0);
        cell_.AddToModel(0, item, count);
    }

    PlayerBuildController& build_;
    Torvane::UI::Slots::SlotModel& cell_;
    Torvane::UI::Slots::BaseSlotUI& view_;
};

TEST_F(PlayerBuildControllerTest, OnlyTheTreeEntersBuildModeAndLocksItsCell) {
    // The tree comes last, so the refused items are tried while no build mode is on from an
    // earlier case.
    const struct {
        ItemType item;
        bool placing;
    } cases[]{
        {ItemType::Planks, false}, {ItemType::ChristmasTreeToy, false}, {ItemType::ChristmasTree, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        Fill(c.item, 1);
        build_.TryBuildThis(view_);
        EXPECT_EQ(player_.Interactions->buildMode, c.placing);
        EXPECT_EQ(view_.lockedDrag, c.placing);
        EXPECT_EQ(build_.lastBuildType, c.placing ? ItemType::ChristmasTree : ItemType::None);
        EXPECT_EQ(ui_.canBuilding->activeSelf(), c.placing);
        EXPECT_EQ(ui_.canNotBuilding->activeSelf(), c.placing);
    }
}

TEST_F(PlayerBuildControllerTest, EachPlacedTreeTakesExactlyOneAndTheLastEmptiesTheCell) {
    const struct {
        int32_t count;
        int32_t left;
    } cases[]{{3, 2}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Fill(ItemType::ChristmasTree, c.count);
        build_.TryBuildThis(view_);
        // Set by hand, as the test starts no move itself, to show that the end of the build clears
        // this flag too.
        player_.Interactions->moveMode = true;
        BaseBuildTriggerCollider::PlayerBuiltEvent().Raise(BuildItemId::ChristmasTree);
        EXPECT_EQ(cell_.quantity[0], c.left);
        EXPECT_EQ(cell_.IsEmpty(), c.left == 0);
        EXPECT_FALSE(player_.Interactions->buildMode);
        EXPECT_FALSE(player_.Interactions->moveMode);
        EXPECT_FALSE(view_.lockedDrag);
        EXPECT_EQ(build_.lastBuildType, ItemType::None);
        // With 3 trees the event left 2, and this second call must leave it at 2, or one build
        // would cost two trees.
        build_.OnBuildItem(true);  // the tree's own collider call comes after the cell is forgotten
        EXPECT_EQ(cell_.quantity[0], c.left);
    }
}

TEST_F(PlayerBuildControllerTest, SleepSwimmingOrPauseReleaseTheCellWithoutTakingTheTree) {
    const struct {
        const char* name;
        std::function<void()> end;
    } cases[]{
        {"sleep", [] { Player::PlayerStateChanged().Raise(PlayerState::Sleep); }},
        {"swimming", [] { Player::PlayerStateChanged().Raise(PlayerState::Swimming); }},
        {"pause", [] { Torvane::GameManager::GamePauseChanged().Raise(true); }},
        {"interface", [this] { build_.EndBuildImmediately(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(ItemType::ChristmasTree, 2);
        build_.TryBuildThis(view_);
        // Stay and a false pause are the harmless values of the same events, raised first so that
        // a controller ending the build on any such event would fail here.
        Player::PlayerStateChanged().Raise(PlayerState::Stay);
        Torvane::GameManager::GamePauseChanged().Raise(false);
        EXPECT_TRUE(view_.lockedDrag) << "other states and a resume keep placing";
        c.end();
        EXPECT_EQ(cell_.quantity[0], 2);
        EXPECT_FALSE(view_.lockedDrag);
        EXPECT_EQ(build_.lastBuildType, ItemType::None);
    }
}

TEST_F(PlayerBuildControllerTest, AnotherPiecesBuildLeavesTheTreeBeingPlaced) {
    Fill(ItemType::ChristmasTree, 1);
    build_.TryBuildThis(view_);
    // The event carries the id of the built piece, so the controller must compare it: Floor may
    // neither take the tree nor unlock the cell.
    BaseBuildTriggerCollider::PlayerBuiltEvent().Raise(BuildItemId::Floor);
    EXPECT_EQ(cell_.quantity[0], 1);
    EXPECT_TRUE(view_.lockedDrag);
}

}  // namespace
}  // namespace player_test
