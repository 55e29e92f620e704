#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/guided/quests/i_BooleanValue.hpp"
#include "game/guided/quests/z_QuestState.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/statemachine/FsmMethods.hpp"
#include "game/utils/statemachine/z_Fsm.hpp"

// One task of a quest, an operand of its completion expression. Active, it opens its first entry
// window, waits for the task's windows to close and points the focus ring at its target; done, it
// opens its first completion window. The kind decides when it is done.
class z_BaseQuestTask : public engine::Behaviour, public i_BooleanValue {
public:
    static const FsmMethods<z_BaseQuestTask>& FsmActions();

    std::string title;
    std::optional<z_Fsm<z_QuestState>> fsm;
    bool requiredToComplete = true;
    // A completed task whose test fails again goes back to Active.
    bool canRollbackCompletedStatus = false;
    engine::Ref<engine::Transform> windowsRootOnActiveEnter;
    engine::Ref<engine::Transform> windowsRootOnCompletedEnter;
    // The windows on each root and its active descendants, collected when the task starts.
    std::vector<engine::Ref<WindowPopup>> windowsOnActiveEnter;
    std::vector<engine::Ref<WindowPopup>> windowsOnCompletedEnter;
    engine::Ref<engine::ui::RectTransform> uiFocusTargetOnEnter;

    // Completed, or not required.
    bool GetBooleanValue() override;
    void TransitionToState(z_QuestState state);
    bool IsState(z_QuestState state) const;
    bool IsAnyWindowOpened() const;

protected:
    void Awake() override;
    void Start() override;

    virtual engine::Routine OnActiveEnter();
    // After the entry windows closed, or at once without them.
    virtual void OnActiveEntryEnded() {}
    virtual void OnActiveUpdate();
    virtual void OnActiveExit();
    virtual bool CheckCompleted() = 0;
    virtual engine::Routine OnCompletedEnter();
    virtual void OnCompletedUpdate();
};
