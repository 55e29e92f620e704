/*
 * Runs the part of a quest task that its kinds share: the windows shown on entry and on
 * completion, the focus target, and the moves between Active and Completed. Start gathers the
 * windows under two roots, and the enter handlers are coroutines that open the first one and wait
 * for the windows to close. The update handlers poll CheckCompleted, which a kind supplies, and
 * change state on its answer.
 */
#include "game/guided/quests/z_BaseQuestTask.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/guided/QuestWindows.hpp"

namespace {

using BaseQuestTask = z_BaseQuestTask;

// Without a root the list is empty, which the enter handlers treat as having nothing to show.
std::vector<engine::Ref<WindowPopup>> WindowsUnder(const engine::Ref<engine::Transform>& root) {
    std::vector<engine::Ref<WindowPopup>> windows;
    if (root)
        for (WindowPopup* window : root->gameObject().GetComponentsInChildren<WindowPopup>())
            windows.emplace_back(*window);
    return windows;
}

// A null target clears the focus. Without a UI manager or its focus window the call does nothing.
void SetFocusTarget(engine::ui::RectTransform* target) {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->tutorialFocusWindow) ui->tutorialFocusWindow->SetTarget(target);
}

// Opens the first of the windows; false when there is none.
bool OpenFirst(const std::vector<engine::Ref<WindowPopup>>& windows) {
    if (windows.empty() || !windows.front()) return false;
    windows.front()->OpenWindow();
    return true;
}

}  // namespace

const FsmMethods<BaseQuestTask>& BaseQuestTask::FsmActions() {
    // The pointers name virtual methods, so a call through them reaches a kind's override, such as
    // its own OnActiveExit.
    static const FsmMethods<BaseQuestTask> table =
        FsmMethods<BaseQuestTask>()
            .Add("OnActiveEnter", &BaseQuestTask::OnActiveEnter, FsmAccess::Protected)
            .Add("OnActiveUpdate", &BaseQuestTask::OnActiveUpdate, FsmAccess::Protected)
            .Add("OnActiveExit", &BaseQuestTask::OnActiveExit, FsmAccess::Protected)
            .Add("OnCompletedEnter", &BaseQuestTask::OnCompletedEnter, FsmAccess::Protected)
            .Add("OnCompletedUpdate", &BaseQuestTask::OnCompletedUpdate, FsmAccess::Protected);
    return table;
}

void z_BaseQuestTask::Awake() {
    fsm.emplace(*this, z_QuestState::NotActive);
}

void z_BaseQuestTask::Start() {
    windowsOnActiveEnter = WindowsUnder(windowsRootOnActiveEnter);
    windowsOnCompletedEnter = WindowsUnder(windowsRootOnCompletedEnter);
}

bool z_BaseQuestTask::GetBooleanValue() {
    // An optional task counts as true from the start. Joined by "and" it holds nothing up, but
    // joined by "or" it makes the terms before it true as well: a false task followed by an
    // optional "or" task gives true.
    return !requiredToComplete || IsState(z_QuestState::Completed);
}

void z_BaseQuestTask::TransitionToState(z_QuestState state) {
    fsm->TransitionToState(state);
}

bool z_BaseQuestTask::IsState(z_QuestState state) const {
    // False for every state until Awake has made the machine.
    return fsm && fsm->IsState(state);
}

bool z_BaseQuestTask::IsAnyWindowOpened() const {
    // Covers both lists, not just the window this task opened, so a wait goes on while another of
    // the task's windows is open. Windows that no longer exist are passed over.
    const auto open = [](const engine::Ref<WindowPopup>& window) { return window && window->IsOpenWindow(); };
    return std::any_of(windowsOnActiveEnter.begin(), windowsOnActiveEnter.end(), open) ||
           std::any_of(windowsOnCompletedEnter.begin(), windowsOnCompletedEnter.end(), open);
}

engine::Routine z_BaseQuestTask::OnActiveEnter() {
    if (OpenFirst(windowsOnActiveEnter)) {
        // The focus target is set after the wait, so it does not appear while the task's windows
        // are still open.
        co_await engine::WaitWhile([this] { return IsAnyWindowOpened(); });
        SetFocusTarget(uiFocusTargetOnEnter.get());
    }
    // Reached with or without entry windows; kinds start work here that must not begin before
    // those windows are closed.
    OnActiveEntryEnded();
}

void z_BaseQuestTask::OnActiveUpdate() {
    if (CheckCompleted()) TransitionToState(z_QuestState::Completed);
}

void z_BaseQuestTask::OnActiveExit() {
    SetFocusTarget(nullptr);
}

engine::Routine z_BaseQuestTask::OnCompletedEnter() {
    if (!OpenFirst(windowsOnCompletedEnter)) co_return;
    co_await engine::WaitWhile([this] { return IsAnyWindowOpened(); });
}

void z_BaseQuestTask::OnCompletedUpdate() {
    // Without the flag, a completed task stays completed even if its test fails later, for
    // instance when the collected resources have been spent.
    if (canRollbackCompletedStatus && !CheckCompleted()) TransitionToState(z_QuestState::Active);
}
