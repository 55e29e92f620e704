/*
 * Exercises three kinds of quest task without a quest or manager around them. The collecting task
 * is asked for its totals directly. The building and window tasks are moved to Active by hand, fed
 * with events or window changes, and stepped so that their state can react.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/guided/quests/z_QuestState.hpp"
#include "game/guided/quests/z_QuestTaskKinds.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/items/InputItem.hpp"
#include "game/ui/WindowPopup.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::Enums::BuildItemId;

class QuestTaskKindsTest : public testing_support::AppTest {};

TEST_F(QuestTaskKindsTest, ACollectTaskAddsEachRecipeItsCountTimesAndLeavesTheRecipe) {
    auto planks = std::make_shared<Torvane::UI::Database::BaseItem>();
    planks->itemType = Torvane::ItemType::Planks;
    auto rope = std::make_shared<Torvane::UI::Database::BaseItem>();
    rope->itemType = Torvane::ItemType::Rope;
    auto recipe = std::make_shared<Torvane::UI::Database::CraftReceipt>();
    recipe->inputs = {{planks, 3}, {rope, 1}};

    auto& task = engine::SceneObject::Create("Collect").AddComponent<z_CollectResourcesQuestTask>();
    task.inputItems = {{planks, 2}};
    // The recipe counts twice, so planks come to 2 + 2 * 3 = 8 and rope to 2 * 1 = 2. Planks from
    // both sources merge into one entry.
    task.craftReceipts = {{recipe, 2}};
    const auto& wanted = task.GetResourcesToCollect();
    ASSERT_EQ(wanted.size(), 2u);
    EXPECT_EQ(wanted[0].itemType(), Torvane::ItemType::Planks);
    EXPECT_EQ(wanted[0].count, 8);
    EXPECT_EQ(wanted[1].itemType(), Torvane::ItemType::Rope);
    EXPECT_EQ(wanted[1].count, 2);
    // The recipe is shared through a pointer, so the totals must be built in separate entries.
    // Adding into its inputs would change the recipe for its other holders.
    EXPECT_EQ(recipe->inputs[0].count, 3) << "the recipe is unchanged";
    EXPECT_EQ(task.inputItems[0].count, 2);
}

TEST_F(QuestTaskKindsTest, ABuildTaskCountsOnlyItsPiecesPlacedAfterItsWindowsClosed) {
    engine::SceneObject& object = engine::SceneObject::Create("Build");
    auto& task = object.AddComponent<z_BuildItemQuestTask>();
    engine::SceneObject& windows = engine::SceneObject::Create("Windows");
    windows.transform().SetParent(&object.transform(), false);
    auto& window = engine::SceneObject::Create("Hint").AddComponent<WindowPopup>();
    window.transform().SetParent(&windows.transform(), false);
    task.windowsRootOnActiveEnter = windows.transform();
    task.itemType = BuildItemId::Floor;
    task.count = 3;
    // One frame passes before the state is changed by hand, and another before the entry window is
    // expected to be open.
    app().Step();
    task.TransitionToState(z_QuestState::Active);
    app().Step();
    ASSERT_TRUE(window.IsOpenWindow());
    // The right kind of piece, but raised while the window is open, so it must not count, not even
    // after the window closes.
    BaseBuildTriggerCollider::PlayerBuiltEvent().Raise(BuildItemId::Floor);
    window.CloseWindow();
    app().Step(2);
    EXPECT_EQ(task.builtCount, 0) << "a piece placed while the window was open";
    // Only two of these three match, because FloorTriangle is a different id from Floor. The count
    // stands at 2 of 3 and the task stays active.
    for (const BuildItemId placed : {BuildItemId::Floor, BuildItemId::FloorTriangle, BuildItemId::Floor}) {
        BaseBuildTriggerCollider::PlayerBuiltEvent().Raise(placed);
        app().Step();
    }
    EXPECT_TRUE(task.IsState(z_QuestState::Active));
    BaseBuildTriggerCollider::PlayerBuiltEvent().Raise(BuildItemId::Floor);
    app().Step(2);
    EXPECT_EQ(task.builtCount, 3);
    EXPECT_TRUE(task.IsState(z_QuestState::Completed));
}

TEST_F(QuestTaskKindsTest, AWindowTaskStaysDoneAfterItsWindowClosesWithoutRollback) {
    auto& window = engine::SceneObject::Create("Building").AddComponent<WindowPopup>();
    auto& task = engine::SceneObject::Create("Open").AddComponent<z_OpenWindowQuestTask>();
    task.window = window;
    app().Step();
    // The window is still closed here, so two frames in Active must not complete the task.
    task.TransitionToState(z_QuestState::Active);
    app().Step(2);
    EXPECT_TRUE(task.IsState(z_QuestState::Active));
    window.OpenWindow();
    app().Step(2);
    EXPECT_TRUE(task.IsState(z_QuestState::Completed));
    // Completion is kept once reached: rollback is not switched on for this task, so a closed
    // window does not undo it.
    window.CloseWindow();
    app().Step(2);
    EXPECT_TRUE(task.IsState(z_QuestState::Completed));
}

}  // namespace
