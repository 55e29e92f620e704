/*
 * Checks the order of Update and LateUpdate within a frame when components are turned on, turned
 * off, added or destroyed along the way, and how a scene is unloaded. Recorder components write
 * each moment to a shared journal and can run a test's code from their Update. The usual course is
 * to step until things have settled, empty the journal with TakeJournal, step one frame and
 * compare the lines that Steps keeps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::Recorder;

namespace {

class FrameLoopTest : public testing_support::AppTest {
protected:
    FrameLoopTest() { app().time().SetFixedDeltaTime(1.0f); }  // no fixed steps unless asked

    Recorder& Make(const std::string& name) {
        return SceneObject::Create(name).AddComponent<Recorder>(journal, name);
    }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    // Only the per-frame steps, without the enable moments around them.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const std::string& line : journal)
            if (line.ends_with(".Update") || line.ends_with(".LateUpdate")) steps.push_back(line);
        return steps;
    }

    std::vector<std::string> journal;
};

// One row of the table: which objects are off, for how long, and who turns them on again in the
// middle of a frame.
struct ReenableCase {
    const char* name;
    std::vector<std::string> disabled;  // of the objects a, b, c, d, turned off a frame before
    int framesOff;                      // frames they stay off before the turn on
    std::string actor;                  // whose Update turns them back on, in the order given
    std::vector<std::string> enabled;
    std::vector<std::string> expected;  // steps of that frame
};

// Found by GoogleTest when it prints a parameter; it shows the case's name instead of the raw
// contents.
void PrintTo(const ReenableCase& c, std::ostream* os) {
    *os << c.name;
}

class ReenableCases : public FrameLoopTest, public testing::WithParamInterface<ReenableCase> {};

TEST_P(ReenableCases, AComponentTurnedOnDuringUpdateStepsWhenItsTurnIsStillToCome) {
    const ReenableCase& c = GetParam();
    std::map<std::string, Recorder*> recorders;
    for (const char* name : {"a", "b", "c", "d"}) recorders[name] = &Make(name);
    // All four run a frame while enabled, so the case is about coming back and not about a first
    // start.
    app().Step();
    for (const std::string& name : c.disabled) recorders[name]->SetEnabled(false);
    app().Step(c.framesOff);
    bool done = false;
    recorders[c.actor]->onUpdate = [&] {
        // Turns the components on once only, should the actor's Update run again.
        if (std::exchange(done, true)) return;
        for (const std::string& name : c.enabled) recorders[name]->SetEnabled(true);
    };
    // Drops the lines of the frames before, leaving the one frame under test.
    TakeJournal();
    app().Step();
    EXPECT_THAT(Steps(), ElementsAreArray(c.expected)) << c.name;
}

// Place in the frame follows creation, not the order of turning on: in the second case d is
// enabled before b, yet b steps first. A component placed after the actor still gets its Update in
// this frame. One placed before it has missed that pass but joins LateUpdate, which has not begun,
// as a does in the third case. The tests are called case0, case1 and so on, because the
// descriptions hold spaces and GoogleTest does not allow those in names.
INSTANTIATE_TEST_SUITE_P(
    Table, ReenableCases,
    testing::Values(ReenableCase{"one later component, off for a frame",
                                 {"c"},
                                 1,
                                 "a",
                                 {"c"},
                                 {"a.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate",
                                  "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}},
                    ReenableCase{
                        "later components off for long, turned on out of order",
                        {"b", "c", "d"},
                        3,
                        "a",
                        {"d", "b"},
                        {"a.Update", "b.Update", "d.Update", "a.LateUpdate", "b.LateUpdate", "d.LateUpdate"}},
                    ReenableCase{"an earlier component waits for the next frame",
                                 {"a"},
                                 1,
                                 "c",
                                 {"a"},
                                 {"b.Update", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate",
                                  "c.LateUpdate", "d.LateUpdate"}},
                    ReenableCase{"earlier components off for long; nothing steps twice",
                                 {"a", "c", "d"},
                                 3,
                                 "b",
                                 {"c", "a"},
                                 {"b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}}),
    [](const testing::TestParamInfo<ReenableCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(FrameLoopTest, StepsFollowObjectCreationThenPlaceOnTheObject) {
    Recorder& a1 = Make("a1");
    Make("b1");
    // Attached after b1 was made, but it steps before b1 because its object is the older one.
    a1.gameObject().AddComponent<Recorder>(journal, "a2");
    app().Step();
    TakeJournal();
    app().Step();
    EXPECT_THAT(Steps(), ElementsAre("a1.Update", "a2.Update", "b1.Update", "a1.LateUpdate", "a2.LateUpdate",
                                     "b1.LateUpdate"));
}

TEST_F(FrameLoopTest, ComponentsDestroyedOrDeactivatedDuringAPassMissTheirTurn) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    Recorder& c = Make("c");
    SceneObject& d = SceneObject::Create("d");
    d.AddComponent<Recorder>(journal, "d1");
    d.AddComponent<Recorder>(journal, "d2");
    app().Step();
    bool done = false;
    a.onUpdate = [&] {
        // b and c are gone after the first run, so a later frame must not reach the calls below.
        if (std::exchange(done, true)) return;
        engine::DestroyImmediate(b);
        engine::Destroy(c.gameObject());  // at the end of the frame: c still steps
    };
    // c runs before d, so both of d's recorders miss this frame. c itself is destroyed when the
    // frame ends and cannot turn d off again in the next one.
    c.onUpdate = [&] { d.SetActive(false); };
    TakeJournal();
    app().Step();
    // b was destroyed before its turn and does not step at all, while c still gets both of its
    // steps.
    EXPECT_THAT(Steps(), ElementsAre("a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"));
    d.SetActive(true);
    TakeJournal();
    app().Step();
    EXPECT_THAT(Steps(), ElementsAre("a.Update", "d1.Update", "d2.Update", "a.LateUpdate", "d1.LateUpdate",
                                     "d2.LateUpdate"));
}

// Takes only the late step.
class LateOnly : public engine::Behaviour {
public:
    explicit LateOnly(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void LateUpdate() override { journal_.push_back("late.LateUpdate"); }

private:
    std::vector<std::string>& journal_;
};

// late was made before x, so its LateUpdate comes first. After being off for a frame it must
// return to that place and to that moment alone.
TEST_F(FrameLoopTest, AComponentKeepsTheMomentsItTakesAcrossDisableAndEnable) {
    auto& late = SceneObject::Create("late").AddComponent<LateOnly>(journal);
    Make("x");
    app().Step(2);
    late.SetEnabled(false);
    app().Step();
    late.SetEnabled(true);
    TakeJournal();
    app().Step();
    EXPECT_THAT(Steps(), ElementsAre("x.Update", "late.LateUpdate", "x.LateUpdate"));
}

// Notes, when destroyed, how many roots its scene still lists.
class CountsRootsWhenDestroyed : public engine::Behaviour {
public:
    explicit CountsRootsWhenDestroyed(std::vector<size_t>& counts) : counts_(counts) {}

protected:
    // Runs while the object is being destroyed, so it sees the scene's list as it is in the middle
    // of unloading.
    void OnDestroy() override { counts_.push_back(gameObject().scene().GetRootGameObjects().size()); }

private:
    std::vector<size_t>& counts_;
};

TEST_F(FrameLoopTest, UnloadingASceneDestroysItsRootsInOrderAndListsOnlyTheRemainingOnes) {
    app().scenes().RegisterBuilder("Level", [](engine::Scene&) {});
    app().scenes().RegisterBuilder("Next", [](engine::Scene&) {});
    // Loaded first so that the roots made below belong to a scene that can be unloaded.
    app().scenes().LoadScene("Level");
    std::vector<size_t> counts;
    for (int i = 0; i < 4; ++i) {
        SceneObject& root = SceneObject::Create("root");
        root.AddComponent<CountsRootsWhenDestroyed>(counts);
        SceneObject::Create("child", &root.transform()).AddComponent<CountsRootsWhenDestroyed>(counts);
    }
    app().Step();
    app().scenes().LoadScene("Next");
    // Each root and its child note the same number, which means a root leaves the list only after
    // its whole tree is destroyed: 4 and 4 for the first pair, 1 and 1 for the last. No frame is
    // stepped in between, so the unloading happens within LoadScene.
    EXPECT_THAT(counts, ElementsAre(4, 4, 3, 3, 2, 2, 1, 1));
    // The builder of Next creates nothing, and none of the old roots were carried over.
    EXPECT_EQ(app().scenes().GetActiveScene().rootCount(), 0u);
}

}  // namespace
