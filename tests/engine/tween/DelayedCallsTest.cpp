/*
 * Checks delayed callbacks on a simulated clock: when they run, how they are cancelled and which
 * clock they follow. A test queues lambdas that append to the shared call log, steps the app frame
 * by frame, then compares the log. Plain calls are found by tag, while component calls are found
 * by owner and name.
 */
#include "engine/tween/DelayedCalls.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class DelayedCallsTest : public testing_support::AppTest {
protected:
    // With 0.1 s frames a delay reads as a step count: 0.3 s is due after about three steps.
    DelayedCallsTest() { app().SetFrameDeltaTime(0.1f); }
    std::vector<std::string> calls;
};

TEST_F(DelayedCallsTest, CallsRunAfterTheirDelayAndCancelByTag) {
    engine::DelayedCalls::Run(
        0.3f, [&] { calls.push_back("late"); }, "jobs");
    engine::DelayedCalls::Run(
        0.15f, [&] { calls.push_back("early"); }, "jobs");
    engine::DelayedCalls::Run(
        0.3f, [&] { calls.push_back("other"); }, "other");
    // One step reaches 0.1 s, short of the 0.15 s delay; the second reaches 0.2 s and runs that
    // call alone.
    app().Step();
    EXPECT_TRUE(calls.empty());
    app().Step();
    EXPECT_EQ(calls, std::vector<std::string>{"early"});

    EXPECT_TRUE(engine::DelayedCalls::IsPending("jobs"));
    // The count is 1 because "early" has already run and left the queue, and "other" has a
    // different tag.
    EXPECT_EQ(engine::DelayedCalls::Cancel("jobs"), 1);
    EXPECT_FALSE(engine::DelayedCalls::IsPending("jobs"));
    app().Step(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "other"}));
}

TEST_F(DelayedCallsTest, ScaledCallsWaitWhileTimeStandsStill) {
    engine::DelayedCalls::Run(0.1f, [&] { calls.push_back("scaled"); });
    engine::DelayedCalls::Run(
        0.1f, [&] { calls.push_back("unscaled"); }, "", true);
    app().time().SetTimeScale(0.0f);
    app().Step(3);
    EXPECT_EQ(calls, std::vector<std::string>{"unscaled"});
}

class Invoker : public engine::Behaviour {};

TEST_F(DelayedCallsTest, AComponentCancelsItsOwnCallsByName) {
    Invoker& first = engine::SceneObject::Create("first").AddComponent<Invoker>();
    Invoker& second = engine::SceneObject::Create("second").AddComponent<Invoker>();
    engine::Invoke(
        first, "OnCloseAnimComplete", [&] { calls.push_back("first close"); }, 0.5f);
    engine::Invoke(
        first, "Other", [&] { calls.push_back("first other"); }, 0.5f);
    engine::Invoke(
        second, "OnCloseAnimComplete", [&] { calls.push_back("second close"); }, 0.5f);
    // Disabling the component must not drop its pending calls: "first other" still runs below.
    first.SetEnabled(false);

    EXPECT_TRUE(engine::IsInvoking(first, "OnCloseAnimComplete"));
    engine::CancelInvoke(first, "OnCloseAnimComplete");
    EXPECT_FALSE(engine::IsInvoking(first, "OnCloseAnimComplete"));
    EXPECT_TRUE(engine::IsInvoking(first));
    app().Step(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"first other", "second close"}));

    engine::Invoke(
        second, "Later", [&] { calls.push_back("never"); }, 0.2f);
    // Destroying the owner discards its pending call, so the log stays at two entries.
    engine::Destroy(second.gameObject());
    app().Step(5);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
