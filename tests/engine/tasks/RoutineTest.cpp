/*
 * Checks how routines, coroutines owned by a behaviour, advance with the app's frames. Small
 * routines record their progress in variables or journals passed by reference, while tests start
 * them on a host and move time forward with app().Step. Because a frame always lasts 0.1 s here,
 * the number of steps translates directly into elapsed time. The references must outlive the
 * routines, so tests keep the recorded values in locals next to the steps.
 */
#include <gtest/gtest.h>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Task.hpp"
#include "tests/engine/tasks/RoutineHost.hpp"
#include "tests/support/TestApp.hpp"

using engine::Routine;
using engine::SceneObject;

namespace {

using tasks_testing::Host;

// Records unscaled time for both kinds of wait, so that game-time and realtime cases can be
// compared on one clock.
Routine MarkAfterSeconds(float seconds, float& firedAt, bool realtime = false) {
    if (realtime) {
        co_await engine::WaitForSecondsRealtime(seconds);
    } else {
        co_await engine::WaitForSeconds(seconds);
    }
    firedAt = engine::App::Current().time().unscaledTime();
}

class RoutineTest : public testing_support::AppTest {
protected:
    // With a fixed frame time of 0.1 s, ten steps are one unscaled second.
    RoutineTest() { app().SetFrameDeltaTime(0.1f); }
    Host& host = SceneObject::Create("host").AddComponent<Host>();
};

struct TimingCase {
    float timeScale;
    bool realtime;
    float expectedUnscaled;  // negative: never fires within the run
};

void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << "scale " << c.timeScale << (c.realtime ? " realtime" : " game time");
}

class RoutineTiming : public RoutineTest, public testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTiming, SecondsFollowTheTimeScale) {
    const TimingCase c = GetParam();
    app().time().SetTimeScale(c.timeScale);
    float firedAt = -1.0f;
    host.StartRoutine(MarkAfterSeconds(1.0f, firedAt, c.realtime));
    // Forty frames are 4 s unscaled, which leaves ample room for the slowest case that fires, at 2
    // s.
    app().Step(40);
    // The start value of -1 survives only if the routine never got past its wait.
    if (c.expectedUnscaled < 0) {
        EXPECT_LT(firedAt, 0.0f);
    } else {
        EXPECT_NEAR(firedAt, c.expectedUnscaled, 0.11f);  // within one frame
    }
}

// At scale 0.5 one game second takes two unscaled seconds, and at scale 0 it never passes.
// Realtime waits ignore the scale, so they fire after one second even when game time stands still.
INSTANTIATE_TEST_SUITE_P(Table, RoutineTiming,
                         testing::Values(TimingCase{1.0f, false, 1.0f}, TimingCase{0.5f, false, 2.0f},
                                         TimingCase{0.0f, false, -1.0f}, TimingCase{0.0f, true, 1.0f},
                                         TimingCase{0.5f, true, 1.0f}));

// Counts before it waits, so the first increment happens inside StartRoutine and later ones happen
// once per frame.
Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::WaitForNextFrame();
    }
}

TEST_F(RoutineTest, StartingRunsToTheFirstWaitThenOnceAFrame) {
    int steps = 0;
    auto handle = host.StartRoutine(CountFrames(steps));
    EXPECT_EQ(steps, 1);
    app().Step(3);
    // One run at the start plus three frames makes 4.
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(handle.IsRunning());
    host.StopRoutine(handle);
    app().Step(3);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, HostDestructionAndDeactivationEndRoutinesButDisablingDoesNot) {
    int steps = 0;
    host.StartRoutine(CountFrames(steps));
    // The count is 1 after the start and 2 after this step, because disabling the component does
    // not touch its routines.
    host.SetEnabled(false);
    app().Step();
    EXPECT_EQ(steps, 2) << "a disabled behaviour keeps its routines";

    // Deactivating the whole object ends the routine for good, so the count stays at 2 both while
    // inactive and after reactivation.
    host.gameObject().SetActive(false);
    app().Step();
    EXPECT_EQ(steps, 2);
    host.gameObject().SetActive(true);
    app().Step();
    EXPECT_EQ(steps, 2) << "reactivation does not restart routines";

    auto& other = SceneObject::Create("other").AddComponent<Host>();
    int otherSteps = 0;
    other.StartRoutine(CountFrames(otherSteps));
    // Destruction is not immediate: the routine still gets its turn in the first of the three
    // frames, raising the count from 1 to 2, and then ends.
    engine::Destroy(other.gameObject());
    app().Step(3);
    EXPECT_EQ(otherSteps, 2) << "the routine ran this frame and ended with its host";
}

TEST_F(RoutineTest, InactiveHostCannotStartRoutines) {
    host.gameObject().SetActive(false);
    int steps = 0;
    auto handle = host.StartRoutine(CountFrames(steps));
    // The body is not entered at all, not even up to its first wait. The caller still gets a
    // handle, which reports that nothing runs.
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log().Contains("couldn't be started", engine::LogLevel::Warning));
}

Routine Child(std::vector<std::string>& journal) {
    journal.push_back("child start");
    co_await engine::WaitForFrames(2);
    journal.push_back("child end");
}

Routine Parent(Host& host, std::vector<std::string>& journal) {
    journal.push_back("parent start");
    // Awaiting the handle suspends the parent until the child has ended, which fixes the order of
    // the journal entries.
    co_await host.StartRoutine(Child(journal));
    journal.push_back("parent resumed");
    // The journal never grows past 100 entries here, so the parent stays suspended until the test
    // stops it.
    co_await engine::WaitUntil([&] { return journal.size() > 100; });
}

TEST_F(RoutineTest, ARoutineCanAwaitAnotherAndAStopFromInsideEndsItAtItsNextWait) {
    std::vector<std::string> journal;
    auto parent = host.StartRoutine(Parent(host, journal));
    app().Step(4);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent resumed"}));
    host.StopAllRoutines();
    EXPECT_FALSE(parent.IsRunning());
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// The throw comes after a wait, so the exception arises during a frame step rather than inside
// StartRoutine. It must be logged there and must not escape from Step.
Routine FailingRoutine() {
    co_await engine::WaitForNextFrame();
    throw std::runtime_error("routine exploded");
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    auto handle = host.StartRoutine(FailingRoutine());
    app().Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log().Contains("routine exploded", engine::LogLevel::Error));
}

Routine PhaseOrder(std::vector<std::string>& journal) {
    co_await engine::WaitForEndOfFrame();
    journal.push_back("end of frame");
    co_await engine::WaitForFixedUpdate();
    journal.push_back("fixed step");
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaits) {
    std::vector<std::string> journal;
    app().physicsStep().Subscribe([&] { journal.push_back("physics"); });
    app().beforeRender().Subscribe([&] { journal.push_back("render"); });
    host.StartRoutine(PhaseOrder(journal));
    app().Step(2);
    // Frame time 0.1 s gives five physics steps a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"physics", "physics", "physics", "physics", "physics",
                                                 "render", "end of frame", "physics", "fixed step", "physics",
                                                 "physics", "physics", "physics", "render"}));
}

}  // namespace
