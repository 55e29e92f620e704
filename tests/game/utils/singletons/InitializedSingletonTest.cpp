/*
 * Checks that a singleton with an asynchronous start counts as initialised only once that start
 * has completed, and that an exception thrown by it reaches whoever holds the task.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/utils/singletons/z_InitializedSingleton.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class SlowStart : public z_InitializedSingleton<SlowStart> {
public:
    bool fail = false;

protected:
    engine::Task<> InitInternal() override {
        // The wait puts the throw after Init has handed back its task, so the failure has to
        // travel through the task.
        co_await engine::WaitForFrames(2);
        if (fail) throw std::runtime_error("start-up failed");
    }
};

class InitializedSingletonTest : public testing_support::AppTest {
protected:
    SlowStart& service = engine::SceneObject::Create("Service").AddComponent<SlowStart>();
};

TEST_F(InitializedSingletonTest, InitMarksTheObjectOnlyWhenItsStartCompletes) {
    engine::Task<> init = service.Init();
    EXPECT_FALSE(service.initialized());

    // Three steps outlast the wait of two frames.
    app().Step(3);

    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(service.initialized());
    EXPECT_EQ(SlowStart::Instance(), &service);
}

TEST_F(InitializedSingletonTest, AFailedStartReachesTheAwaiterAndLeavesItUninitialised) {
    service.fail = true;
    engine::Task<> init = service.Init();

    app().Step(3);

    ASSERT_TRUE(init.IsFaulted());
    EXPECT_THROW(init.Result(), std::runtime_error);
    EXPECT_FALSE(service.initialized());
}

}  // namespace
