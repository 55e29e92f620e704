/*
 * Runs guided quests inside a booted game in play. The first test assembles a chain of two quests
 * by hand, with a manager at the root, quests below it and a task below each quest, and then moves
 * it on only through what a player would cause: a window closing, a game state changing, floors
 * being built. The second drives two collect tasks directly, with no quest or manager around them.
 * Progress shows only after the app has stepped, so each action is followed by a few frames before
 * its result is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/guided/quests/z_BaseQuest.hpp"
#include "game/guided/quests/z_QuestManager.hpp"
#include "game/guided/quests/z_QuestState.hpp"
#include "game/guided/quests/z_QuestTaskKinds.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/guided/QuestWindows.hpp"
#include "tests/apps/driftwood/BootedBuilding.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::Enums::BuildItemId;

// The parent link is the only tie made between manager, quests and tasks; no quest is handed to
// the manager and no task to its quest. Attach children through this helper or the chain won't
// hold them.
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    return object;
}

using BootedQuestChainTest = booted_test::BootedInGameTest;

TEST_F(BootedQuestChainTest, AChainBuiltInTheRaftSceneRingsItsTargetThenCountsTwoFloorsAndCloses) {
    engine::ui::RectTransform& canvas = engine::ui::RectOf(Ui().gameObject());
    auto& hint = engine::ui::CreateUiObject("QuestHint", &canvas).AddComponent<WindowPopup>();
    engine::ui::RectTransform& hotbar = engine::ui::RectOf(Ui().BottomPanelWindow->gameObject());

    // The whole chain is put together before the first step, so no frame sees a quest without its
    // task. `OpenBuilding` is created ahead of `BuildFloors` and is the one expected to be current
    // first.
    engine::SceneObject& chain = engine::SceneObject::Create("QuestChain");
    auto& manager = chain.AddComponent<z_QuestManager>();
    auto& openQuest = Child(chain, "OpenBuilding").AddComponent<z_BaseQuest>();
    auto& open = Child(openQuest.gameObject(), "open").AddComponent<z_OpenWindowQuestTask>();
    // Three different roles: the window whose opening completes the task, the hint shown on
    // entering it, and the hot bar that the ring points at.
    open.window = *Ui().BuildingWindow;
    open.windowsRootOnActiveEnter = hint.transform();
    open.uiFocusTargetOnEnter = hotbar;
    auto& buildQuest = Child(chain, "BuildFloors").AddComponent<z_BaseQuest>();
    auto& floors = Child(buildQuest.gameObject(), "floors").AddComponent<z_BuildItemQuestTask>();
    floors.itemType = BuildItemId::Floor;
    floors.count = 2;
    app().Step(2);

    ui_TutorialFocusWindow& ring = *Ui().tutorialFocusWindow;
    EXPECT_EQ(manager.currentQuest.get(), &openQuest);
    EXPECT_TRUE(hint.IsOpenWindow()) << "the task's entry window";
    EXPECT_FALSE(ring.IsOpenWindow());
    // The ring stays closed for as long as the hint is open, so the hint has to be closed before
    // the focus target can be checked.
    hint.CloseWindow();
    app().Step(2);
    EXPECT_TRUE(ring.IsOpenWindow());
    EXPECT_EQ(ring.target.get(), &hotbar);
    // The ring needs time to travel; a second is given before its distance to the hot bar must be
    // under 2 units.
    app().StepSeconds(1.0f);
    EXPECT_LT(glm::distance(ring.focus->transform().position(), hotbar.transform().position()), 2.0f)
        << "the ring moved onto its target";

    // Entering this state opens the building window, which is what the first task waits for. The
    // quest then completes and the second becomes current.
    GameManager::Instance()->ChangeState(GameState::BuildingMenu);
    app().Step(3);
    EXPECT_TRUE(openQuest.isCompleted());
    EXPECT_EQ(manager.currentQuest.get(), &buildQuest);
    EXPECT_FALSE(ring.IsOpenWindow()) << "the ring closes with its task";
    // Back to play before any floor is placed.
    GameManager::Instance()->ChangeState(GameState::InGame);
    app().Step(2);

    auto& floor = *SaveLoadManager::Instance()->SavingData.floors->front().baseBuilding;
    // The index is passed on to `SnapFor` so that each round asks for its own place beside the
    // first floor. Two rounds bring `builtCount` from 0 to 2, the task's `count`.
    for (int piece = 0; piece < 2; ++piece) {
        BaseBuildTriggerCollider& snap = booted_test::SnapFor(floor, BuildItemId::Floor, piece);
        snap.buildTrigger->Activate(BuildItemId::Floor, snap.BuildOffsets.empty());
        engine::RaycastHit hit = booted_test::HitOn(snap);
        snap.HandleBuilding(BuildItemId::Floor, hit, true, Player::Instance());
        app().Step(2);
    }
    EXPECT_EQ(floors.builtCount, 2);
    // Completing the quest returns its task to `NotActive`, but the count of 2 checked above
    // survives that reset.
    EXPECT_TRUE(floors.IsState(z_QuestState::NotActive)) << "the finished quest's tasks are back";
    EXPECT_TRUE(buildQuest.isCompleted());
    EXPECT_FALSE(ring.IsOpenWindow());
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedQuestChainTest,
       ACollectTaskWithNoEntriesIsDoneAtOnceAndOneForMissingItemsWaitsUntilResourcesAreInfinite) {
    auto& empty = engine::SceneObject::Create("NothingToCollect").AddComponent<z_CollectResourcesQuestTask>();
    auto& planks = engine::SceneObject::Create("ManyPlanks").AddComponent<z_CollectResourcesQuestTask>();
    auto plank = std::make_shared<Torvane::UI::Database::BaseItem>();
    plank->itemType = Torvane::ItemType::Planks;
    planks.inputItems = {{plank, 500}};
    app().Step();
    // With no quest to start them, the tasks are made active by hand, after one frame has passed
    // over the new objects.
    empty.TransitionToState(z_QuestState::Active);
    planks.TransitionToState(z_QuestState::Active);
    app().Step(2);
    EXPECT_TRUE(empty.IsState(z_QuestState::Completed));
    EXPECT_TRUE(planks.IsState(z_QuestState::Active));

    // No plank is added: the setting changes while the task is already active, so the task has to
    // look again on later frames rather than only on entry.
    SaveLoadManager::Instance()->GameConfig.StartingResources = ::StartingResources::Infinity;
    app().Step(2);
    EXPECT_TRUE(planks.IsState(z_QuestState::Completed)) << "infinite resources hold every item";
}

}  // namespace
