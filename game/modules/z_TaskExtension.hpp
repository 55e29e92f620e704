#pragma once

#include <exception>
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/tasks/Task.hpp"
#include "engine/ui/Button.hpp"

namespace z_TaskExtension {

// Awaits the task and logs its failure as an error instead of passing it on.
engine::Task<> IgnoreErrors(engine::Task<> task);

// The same for a task with a result: on a failure the result is T's default (false, empty, 0).
template <class T>
engine::Task<T> IgnoreErrors(engine::Task<T> task) {
    try {
        co_return co_await task;
    } catch (...) {
        engine::LogException(std::current_exception());
    }
    co_return T{};
}

// The task, failing with engine::OperationCanceledError once the component's object is destroyed.
engine::Task<> AttachToComponent(engine::Task<> task, const engine::Component& component);

// A click handler that turns the button off, runs the action through IgnoreErrors and turns the
// button on again when it ends, after a failure too; a click meanwhile finds the button off.
void AddAsyncListener(engine::ui::Button& button, std::function<engine::Task<>()> asyncAction);

}  // namespace z_TaskExtension
