/*
 * Runs a quest manager through whole chains of quests while the tests flip flags and step frames.
 * Quests are children of the manager's object and tasks are children of their quest's object, and
 * this hierarchy is the only link the tests set up. Between steps the tests read the states of
 * quests and tasks, the current quest and the windows a task opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/guided/quests/z_BaseQuest.hpp"
#include "game/guided/quests/z_BaseQuestTask.hpp"
#include "game/guided/quests/z_QuestManager.hpp"
#include "game/guided/quests/z_QuestState.hpp"
#include "game/ui/WindowPopup.hpp"
#include "tests/support/TestApp.hpp"

namespace {

// A task done while its flag is set.
class FlagTask : public z_BaseQuestTask {
public:
    bool done = false;

protected:
    // A test completes or undoes a task by changing the flag, then steps frames so that the state
    // can follow.
    bool CheckCompleted() override { return done; }
};

class QuestChainTest : public testing_support::AppTest {
protected:
    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.transform().SetParent(&parent.transform(), false);
        return object;
    }
    z_BaseQuest& AddQuest(const std::string& title) {
        auto& quest = Child(manager.gameObject(), title).AddComponent<z_BaseQuest>();
        quest.title = title;
        return quest;
    }
    FlagTask& AddTask(z_BaseQuest& quest, const std::string& name) {
        auto& task = Child(quest.gameObject(), name).AddComponent<FlagTask>();
        task.title = name;
        return task;
    }

    z_QuestManager& manager = engine::SceneObject::Create("Quests").AddComponent<z_QuestManager>();
};

TEST_F(QuestChainTest, QuestsActivateOneAfterAnotherAndNothingStartsAfterTheLast) {
    z_BaseQuest& first = AddQuest("Raft");
    FlagTask& plank = AddTask(first, "plank");
    z_BaseQuest& second = AddQuest("Sail");
    FlagTask& sail = AddTask(second, "sail");
    // Both quests are in place before the first frame. Only the first one may become active,
    // although the second is ready too.
    app().Step(2);
    EXPECT_EQ(manager.currentQuest.get(), &first);
    EXPECT_TRUE(plank.IsState(z_QuestState::Active));
    EXPECT_TRUE(second.fsm->IsState(z_QuestState::NotActive));
    EXPECT_EQ(first.GetDescription(), "Raft\n - plank\n");

    plank.done = true;
    app().Step(4);
    EXPECT_TRUE(first.isCompleted());
    EXPECT_TRUE(plank.IsState(z_QuestState::NotActive)) << "a finished quest's tasks go back";
    EXPECT_EQ(manager.currentQuest.get(), &second);
    EXPECT_TRUE(sail.IsState(z_QuestState::Active));

    sail.done = true;
    app().Step(6);
    EXPECT_TRUE(second.isCompleted());
    // The finished last quest stays the current one. The extra frames would reveal a chain that
    // wrapped round to the first quest.
    EXPECT_EQ(manager.currentQuest.get(), &second);
    EXPECT_TRUE(first.isCompleted()) << "the chain does not start again";
}

TEST_F(QuestChainTest, ATaskNotRequiredCountsAsDoneEvenWhileNotActive) {
    z_BaseQuest& quest = AddQuest("Optional");
    FlagTask& task = AddTask(quest, "maybe");
    // The flag is still false and no frame has run, so the true results below can only come from
    // this setting.
    task.requiredToComplete = false;
    EXPECT_TRUE(task.IsState(z_QuestState::NotActive));
    EXPECT_TRUE(task.GetBooleanValue());
    EXPECT_TRUE(quest.TestResult());
}

TEST_F(QuestChainTest, ARolledBackTaskIsActiveAgainWithItsFirstEntryWindow) {
    z_BaseQuest& quest = AddQuest("Hold");
    FlagTask& task = AddTask(quest, "hold");
    // Without a second, unfinished task the quest would complete and send its tasks back to
    // NotActive, and the rollback could not be seen.
    AddTask(quest, "and never");  // keeps the quest active
    engine::SceneObject& windows = Child(quest.gameObject(), "windows");
    auto& window = Child(windows, "Hint").AddComponent<WindowPopup>();
    // The task is given only the parent object. The single entry in windowsOnActiveEnter is the
    // popup found beneath it.
    task.windowsRootOnActiveEnter = windows.transform();
    task.canRollbackCompletedStatus = true;
    app().Step(2);
    ASSERT_EQ(task.windowsOnActiveEnter.size(), 1u);
    EXPECT_TRUE(window.IsOpenWindow());
    // Closed by hand, so that finding it open at the end proves the task entered Active a second
    // time.
    window.CloseWindow();
    task.done = true;
    app().Step(3);
    EXPECT_TRUE(task.IsState(z_QuestState::Completed));

    task.done = false;
    app().Step(2);
    EXPECT_TRUE(task.IsState(z_QuestState::Active));
    EXPECT_TRUE(window.IsOpenWindow()) << "the entry window opens again";
}

}  // namespace
