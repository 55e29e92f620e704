/*
 * Checks the hub that passes the engine's frame callbacks on to subscribers and runs actions after
 * a delay. Handlers note their calls in the fixture's journal or in a local counter, and Step
 * moves the app forward. Delays come in two forms: ExecuteWithDelay schedules the action itself,
 * while the functions that return a routine do nothing until the caller hands that routine to
 * StartRoutine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/utils/callbacks/z_ApplicationCallbacks.hpp"
#include "tests/support/TestApp.hpp"

using testing::ElementsAre;

namespace {

class ApplicationCallbacksTest : public testing_support::AppTest {
protected:
    // A quarter of a second is exact in binary, so sums of frames meet delays such as 0.5 without
    // rounding.
    ApplicationCallbacksTest() { app().SetFrameDeltaTime(0.25f); }
    z_ApplicationCallbacks& hub() { return *z_ApplicationCallbacks::Instance(); }

    std::vector<std::string> journal;
};

TEST_F(ApplicationCallbacksTest, IsCreatedOnAnObjectNamedAfterIt) {
    EXPECT_EQ(hub().gameObject().name(), "z_ApplicationCallbacks");
    EXPECT_FALSE(hub().isQuiting());
}

TEST_F(ApplicationCallbacksTest, DispatchesEachFrameInTheEnginesOrder) {
    // As long as a frame, so that one fixed update falls into the single frame below.
    app().time().SetFixedDeltaTime(0.25f);
    hub().onUpdate().Subscribe([this] { journal.push_back("update"); });
    hub().onLateUpdate().Subscribe([this] { journal.push_back("late"); });
    hub().onFixedUpdate().Subscribe([this] { journal.push_back("fixed"); });

    app().Step();

    EXPECT_THAT(journal, ElementsAre("fixed", "update", "late"));
}

TEST_F(ApplicationCallbacksTest, AHandlerAddedTwiceRunsTwiceUntilRemovedOnce) {
    struct Counter {
        int calls = 0;
        void Count() { ++calls; }
    } counter;
    hub().onUpdate().Subscribe(&counter, &Counter::Count);
    hub().onUpdate().Subscribe(&counter, &Counter::Count);
    app().Step();
    EXPECT_EQ(counter.calls, 2);

    // Removes one of the two equal subscriptions, so the next frame adds one call: 2 + 1 = 3.
    hub().onUpdate().Unsubscribe(&counter, &Counter::Count);
    app().Step();
    EXPECT_EQ(counter.calls, 3);
}

TEST_F(ApplicationCallbacksTest, AFailingHandlerStopsTheRestOfItsDispatchAndIsLogged) {
    hub().onUpdate().Subscribe([] { throw std::runtime_error("handler broke"); });
    hub().onUpdate().Subscribe([this] { journal.push_back("after"); });

    // The handler's exception must not leave Step; it ends up in the log instead.
    app().Step();

    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log().Contains("handler broke", engine::LogLevel::Error));
}

struct DelayCase {
    const char* name;
    float delay;
    float timeScale;
    int framesBefore;  // frames after which the action has not run yet
};

// Lets GoogleTest show a failing case by its name instead of by its bytes.
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

class DelayCases : public ApplicationCallbacksTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(DelayCases, RunsOnceAfterTheDelayInGameTime) {
    const DelayCase& c = GetParam();
    app().time().SetTimeScale(c.timeScale);
    int runs = 0;
    hub().ExecuteWithDelay([&runs] { ++runs; }, c.delay);

    // At normal speed 0.5 s takes two frames, so one passes before the action. At half time scale
    // a frame counts 0.125 s, so the action comes in the fourth frame, after three without it.
    app().Step(c.framesBefore);
    EXPECT_EQ(runs, 0);
    app().Step();
    EXPECT_EQ(runs, 1);
    app().Step(10);
    EXPECT_EQ(runs, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, DelayCases,
                         testing::Values(DelayCase{"half a second", 0.5f, 1.0f, 1},
                                         DelayCase{"shorter than a frame still waits a frame", 0.01f, 1.0f,
                                                   0},
                                         DelayCase{"half time scale stretches the wait", 0.5f, 0.5f, 3}));

TEST_F(ApplicationCallbacksTest, ANonPositiveDelayRunsBeforeReturning) {
    int runs = 0;
    hub().ExecuteWithDelay([&runs] { ++runs; }, 0.0f);
    hub().ExecuteWithDelay([&runs] { ++runs; }, -1.0f);
    EXPECT_EQ(runs, 2);
    // Calling an empty std::function throws, and with no delay that happens inside this very call.
    EXPECT_THROW(hub().ExecuteWithDelay(nullptr, 0.0f), std::bad_function_call);
}

TEST_F(ApplicationCallbacksTest, ADelayedCallIsDroppedWhenTheHubGoesFirst) {
    int runs = 0;
    hub().ExecuteWithDelay([&runs] { ++runs; }, 0.5f);
    engine::Destroy(hub().gameObject());

    // Four frames make one second, well past the delay of 0.5 s.
    app().Step(4);

    EXPECT_EQ(runs, 0);
}

TEST_F(ApplicationCallbacksTest, TimedRoutinesRunOnlyOnceTheCallerStartsThem) {
    // The coroutine reaches this through the lambda object, so mark has to live until the routine
    // has run. The text is a parameter by value and is kept in the coroutine's own frame.
    auto mark = [this](std::string text) -> engine::Routine {
        journal.push_back(std::move(text));
        co_return;
    };
    engine::Routine started = hub().StartRoutine(mark("inner"), 0.5f);
    engine::Routine delayed = hub().ExecuteWithDelayRoutine([this] { journal.push_back("action"); }, 0.25f);
    app().Step(2);
    EXPECT_TRUE(journal.empty());

    // Both waits are counted from here, not from the two frames before: 0.25 s is over after one
    // frame and 0.5 s after two, so the action comes before the inner routine.
    hub().StartRoutine(std::move(started));
    hub().StartRoutine(std::move(delayed));
    app().Step();
    EXPECT_THAT(journal, ElementsAre("action"));
    app().Step();
    EXPECT_THAT(journal, ElementsAre("action", "inner"));
}

}  // namespace
