#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/App.hpp"
#include "engine/tasks/Task.hpp"

namespace testing_support {

// Steps the app until the task is done, giving worker threads real time between frames; fails the
// test after ten seconds.
template <class T>
bool StepUntilDone(engine::App& app, const engine::Task<T>& task) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
        app.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsCompleted()) << "the task did not finish within ten seconds";
    return task.IsCompleted();
}

// The task's result once it is done (its failure rethrown).
template <class T>
T AwaitResult(engine::App& app, const engine::Task<T>& task) {
    StepUntilDone(app, task);
    return task.Result();
}

}  // namespace testing_support
