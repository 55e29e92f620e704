/*
 * Wraps tasks for use from components and buttons. A click goes through AddAsyncListener to
 * RunWithButtonOff, which relies on IgnoreErrors never passing a failure on: otherwise the button
 * would stay off. AttachToComponent instead ties a task's waiting to an object's lifetime.
 */
#include "game/modules/z_TaskExtension.hpp"

#include <utility>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Cancellation.hpp"
#include "engine/tasks/Waits.hpp"

namespace z_TaskExtension {
namespace {

// Both parameters are taken by value so that the coroutine owns them across its await.
engine::Task<> RunWithButtonOff(engine::Ref<engine::ui::Button> button,
                                std::function<engine::Task<>()> action) {
    button->SetInteractable(false);
    co_await IgnoreErrors(action());
    // The button may have been destroyed while the action ran, so the reference is tested again.
    if (button) button->SetInteractable(true);
}

}  // namespace

engine::Task<> IgnoreErrors(engine::Task<> task) {
    try {
        co_await task;
    } catch (...) {
        engine::LogException(std::current_exception());
    }
}

engine::Task<> AttachToComponent(engine::Task<> task, const engine::Component& component) {
    const engine::CancellationToken token = engine::CancellationToken::ForObject(component.gameObject());
    engine::Wait settled =
        engine::WaitUntil([&task, token] { return task.IsCompleted() || token.IsCancellationRequested(); });
    co_await settled;
    // The wait ends on completion or cancellation, so an unfinished task here means the object is
    // gone. A task that has finished wins even if the token is cancelled too, and the await below
    // passes on its own failure.
    if (!task.IsCompleted()) throw engine::OperationCanceledError();
    co_await task;
}

void AddAsyncListener(engine::ui::Button& button, std::function<engine::Task<>()> asyncAction) {
    const engine::Ref<engine::ui::Button> target(button);
    button.onClick().Subscribe([target, asyncAction = std::move(asyncAction)] {
        if (target && target->interactable()) RunWithButtonOff(target, asyncAction).Forget();
    });
}

}  // namespace z_TaskExtension
