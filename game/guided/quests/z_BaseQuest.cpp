/*
 * Drives a quest through a state machine whose handlers are looked up in a table of names. Awake
 * creates the machine and Start collects the tasks; both must have run before the quest turns
 * Active, since activation walks the collected list. While Active, the update evaluates the
 * completion expression and moves to Completed once it holds.
 */
#include "game/guided/quests/z_BaseQuest.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/guided/quests/z_BooleanCalculateExpression.hpp"

using BaseQuest = z_BaseQuest;

const FsmMethods<BaseQuest>& BaseQuest::FsmActions() {
    // Built once, on the first call, and shared by all quests. The strings pair a z_QuestState
    // name with a phase, so keep them in step with that enum.
    static const FsmMethods<BaseQuest> table = FsmMethods<BaseQuest>()
                                                   .Add("OnActiveEnter", &BaseQuest::OnActiveEnter)
                                                   .Add("OnActiveUpdate", &BaseQuest::OnActiveUpdate)
                                                   .Add("OnActiveExit", &BaseQuest::OnActiveExit)
                                                   .Add("OnCompletedEnter", &BaseQuest::OnCompletedEnter);
    return table;
}

void z_BaseQuest::Awake() {
    fsm.emplace(*this, z_QuestState::NotActive);
}

void z_BaseQuest::Start() {
    tasks.clear();
    for (z_BaseQuestTask* task : GetComponentsInChildren<z_BaseQuestTask>()) tasks.emplace_back(*task);
}

// Needs the machine made in Awake; unlike isCompleted, this does not test for it.
void z_BaseQuest::TransitionToState(z_QuestState state) {
    fsm->TransitionToState(state);
}

std::string z_BaseQuest::GetDescription() const {
    std::string description = title + "\n";
    for (const engine::Ref<z_BaseQuestTask>& task : tasks)
        if (task) description += " - " + task->title + "\n";
    return description;
}

bool z_BaseQuest::TestResult() const {
    // Read from the live hierarchy on each call, not from tasks, so renaming, moving or
    // deactivating a child changes the result at once.
    return z_BooleanCalculateExpression::GetResult(transform());
}

void z_BaseQuest::OnActiveEnter() {
    for (const engine::Ref<z_BaseQuestTask>& task : tasks)
        if (task) task->TransitionToState(z_QuestState::Active);
}

void z_BaseQuest::OnActiveUpdate() {
    if (TestResult()) TransitionToState(z_QuestState::Completed);
}

// Completing the quest also leaves Active, so its tasks are switched off then too. Required ones
// read as false afterwards, but the table has no update for Completed, so the expression is not
// tested again there.
void z_BaseQuest::OnActiveExit() {
    engine::LogInfo("OnActiveExit");
    for (const engine::Ref<z_BaseQuestTask>& task : tasks)
        if (task) task->TransitionToState(z_QuestState::NotActive);
}

void z_BaseQuest::OnCompletedEnter() {
    engine::LogInfo("OnCompletedEnter");
}
