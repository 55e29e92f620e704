/*
 * Checks tasks: coroutines that start running when called, carry a result or an exception to
 * whoever awaits them, and resume as the app steps its frames. The helper coroutines each show one
 * way to finish, and the tests combine them with timeouts, cancellation, completion sources and
 * routines. As in the routine tests, a frame lasts 0.1 s, so the step counts are chosen around the
 * waiting times.
 */
#include <gtest/gtest.h>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"
#include "tests/engine/tasks/RoutineHost.hpp"
#include "tests/support/TestApp.hpp"

using engine::Task;

namespace {

class TaskTest : public testing_support::AppTest {
protected:
    TaskTest() { app().SetFrameDeltaTime(0.1f); }
};

Task<int> AnswerLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    co_return 42;
}

Task<int> Fails() {
    co_await engine::WaitForNextFrame();
    throw std::runtime_error("task exploded");
}

// The failure of the inner task is rethrown at the co_await, where an ordinary catch can handle
// it. The last return is reached only if the exception got lost.
Task<std::string> Catches() {
    try {
        co_await Fails();
    } catch (const std::exception& e) {
        co_return std::string("caught: ") + e.what();
    }
    co_return "not thrown";
}

TEST_F(TaskTest, ResultsAndFailuresReachTheAwaiter) {
    Task<int> answer = AnswerLater(0.3f);
    EXPECT_FALSE(answer.IsCompleted());
    Task<std::string> caught = Catches();
    app().Step(5);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 42);
    ASSERT_TRUE(caught.IsCompleted());
    EXPECT_EQ(caught.Result(), "caught: task exploded");
    // Awaiting the failed task counts as observing its exception, so nothing may be reported.
    EXPECT_FALSE(log().Contains("nobody observed"));
}

Task<int> Immediate() {
    co_return 7;
}

// Measures how many frames pass during the await. A finished task must not suspend its awaiter, so
// the difference has to be 0.
Task<int> AwaitsCompleted(int& framesSeen) {
    Task<int> done = Immediate();
    const int frame = engine::App::Current().time().frameCount();
    const int value = co_await done;
    framesSeen = engine::App::Current().time().frameCount() - frame;
    co_return value;
}

TEST_F(TaskTest, AwaitingACompletedTaskContinuesAtOnce) {
    // Starting at -1 proves that the 0 checked below was really written by the coroutine.
    int frames = -1;
    Task<int> t = AwaitsCompleted(frames);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 7);
    EXPECT_EQ(frames, 0);
}

TEST_F(TaskTest, UnobservedAndForgottenFailuresAreLogged) {
    {
        // The inner scope destroys the failed task before the log is checked, without anyone
        // having asked for its result. That is when an unobserved failure has to show up.
        Task<int> ignored = Fails();
        app().Step(2);
    }
    EXPECT_TRUE(log().Contains("nobody observed", engine::LogLevel::Error));
    // Cleared so that the next check sees only what the forgotten task logs.
    log().ClearCapture();
    Fails().Forget();
    app().Step(2);
    EXPECT_TRUE(log().Contains("task exploded", engine::LogLevel::Error));
}

Task<> WaitForToken(engine::CancellationToken token, bool& cancelled) {
    try {
        // The wait is far longer than the few frames a test steps, so only cancellation can set
        // the flag.
        co_await engine::WaitForSeconds(100.0f, token);
    } catch (const engine::OperationCanceledError&) {
        cancelled = true;
    }
}

TEST_F(TaskTest, CancellationBySourceAndByObjectDestruction) {
    engine::CancellationTokenSource source;
    bool bySource = false;
    Task<> a = WaitForToken(source.Token(), bySource);
    engine::SceneObject& owner = engine::SceneObject::Create("owner");
    bool byObject = false;
    Task<> b = WaitForToken(engine::CancellationToken::ForObject(owner), byObject);
    app().Step();
    // One frame without a cancel must leave the wait alone; otherwise the checks at the end would
    // prove nothing.
    EXPECT_FALSE(bySource);
    source.Cancel();
    engine::Destroy(owner);
    app().Step(2);
    EXPECT_TRUE(bySource);
    EXPECT_TRUE(byObject);
}

TEST_F(TaskTest, TimeoutWhenAllAndCompletionSource) {
    Task<int> slow = engine::WithTimeout(AnswerLater(5.0f), 0.5f);
    std::vector<Task<int>> both;
    both.push_back(AnswerLater(0.2f));
    both.push_back(AnswerLater(0.4f));
    Task<std::vector<int>> all = engine::WhenAll(std::move(both));
    engine::TaskCompletionSource<int> source;
    Task<int> fromSource = source.GetTask();
    // After 0.3 s the 0.2 s task is done but the 0.4 s one is not, so the combined task must still
    // be pending.
    app().Step(3);
    EXPECT_FALSE(all.IsCompleted());
    source.TrySetResult(5);
    EXPECT_TRUE(fromSource.IsCompleted()) << "completes at once";
    // The first result wins: a second attempt returns false and the value stays 5.
    EXPECT_FALSE(source.TrySetResult(6));
    // The total is now 0.8 s, past the 0.4 s task and past the 0.5 s timeout, but far from the 5 s
    // the slow task wanted.
    app().Step(5);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{42, 42}));
    ASSERT_TRUE(slow.IsCompleted());
    // The timeout is stored in the task like any other failure and thrown when the result is asked
    // for.
    EXPECT_THROW(slow.Result(), engine::TimeoutError);
    EXPECT_EQ(fromSource.Result(), 5);
}

using tasks_testing::Host;

engine::Routine AwaitTaskInRoutine(int& got) {
    got = co_await AnswerLater(0.2f);
}

TEST_F(TaskTest, ARoutineCanAwaitATaskAndAStoppedRoutineLeavesTheTaskAlone) {
    auto& host = engine::SceneObject::Create("host").AddComponent<Host>();
    int got = 0;
    host.StartRoutine(AwaitTaskInRoutine(got));
    app().Step(4);
    EXPECT_EQ(got, 42);
    int never = 0;
    host.StartRoutine(AwaitTaskInRoutine(never));
    // Stopped before its wait is over, the routine never reaches its assignment, although the four
    // frames below would have been enough.
    host.StopAllRoutines();
    app().Step(4);
    EXPECT_EQ(never, 0);
}

TEST_F(TaskTest, TasksStillWaitingWhenTheAppEndsAreFreed) {
    // Leak checkers catch a frame left behind.
    Task<int> pending = AnswerLater(100.0f);
    Task<std::string> chained = Catches();
    // The app goes away while both task objects are still in scope, so they must remain usable and
    // destructible without the app that would have resumed them.
    app_.reset();
    EXPECT_FALSE(pending.IsCompleted());
}

}  // namespace

namespace {

TEST_F(TaskTest, AResultAskedTooEarlyIsAnErrorNotAnEmptyValue) {
    Task<int> answer = AnswerLater(0.3f);
    // Three ways to have no result are covered: a task still waiting, a default-made task without
    // a coroutine, and a completion source not yet set.
    EXPECT_THROW(answer.Result(), std::logic_error);
    EXPECT_THROW(Task<int>().Result(), std::logic_error);
    engine::TaskCompletionSource<> source;
    EXPECT_THROW(source.GetTask().Result(), std::logic_error);
    app().Step(4);
    // Having asked too early does no harm to the task, which delivers its value after 0.4 s.
    EXPECT_EQ(answer.Result(), 42);
}

}  // namespace
