#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/guided/quests/z_BaseQuestTask.hpp"
#include "game/guided/quests/z_QuestState.hpp"
#include "game/utils/statemachine/FsmMethods.hpp"
#include "game/utils/statemachine/z_Fsm.hpp"

// A quest: its tasks lie on its object and below, and its children's names and nesting join them
// into the completion expression. Active, it activates every task and completes when the
// expression holds.
class z_BaseQuest : public engine::Behaviour {
public:
    static const FsmMethods<z_BaseQuest>& FsmActions();

    std::string title;
    // Every task on the quest's object and its active descendants, collected when it starts.
    std::vector<engine::Ref<z_BaseQuestTask>> tasks;
    std::optional<z_Fsm<z_QuestState>> fsm;

    bool isCompleted() const { return fsm && fsm->IsState(z_QuestState::Completed); }
    void TransitionToState(z_QuestState state);
    // The title, then one " - " line per task.
    std::string GetDescription() const;
    bool TestResult() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnActiveEnter();
    void OnActiveUpdate();
    void OnActiveExit();
    void OnCompletedEnter();
};
