/*
 * Pins down which lifecycle moments a behaviour receives, and in what order, when objects are
 * created, switched, stepped, loaded with a scene or destroyed. Recorders append each moment to
 * the fixture's journal, and a test compares that journal with a literal list. A table covers the
 * short sequences, where a setup is followed by an act and only the act's entries count. Separate
 * tests cover cases that need hooks, references, scenes or the log. Most of them clear the journal
 * first, or list the creation moments as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/engine/core/Recorder.hpp"
#include "tests/support/TestApp.hpp"

using engine::SceneObject;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::Recorder;

namespace {

class LifecycleTest : public testing_support::AppTest {
protected:
    LifecycleTest() {
        app().time().SetFixedDeltaTime(1.0f);  // physics steps only where a test asks for them
        // Two recorders on one object share the journal, so the order between components shows as
        // well as the order of moments.
        app().templates().Register("Pair", [this](SceneObject& root) {
            root.AddComponent<Recorder>(journal, "a");
            root.AddComponent<Recorder>(journal, "b");
        });
        // The template root ends up inactive, so a clone starts inactive and its recorder has seen
        // no moment yet.
        app().templates().Register("Hidden", [this](SceneObject& root) {
            root.AddComponent<Recorder>(journal, "h");
            root.SetActive(false);
        });
    }
    // Hands over the entries and leaves the journal empty; often called just to drop what came
    // before.
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

struct LifecycleCase {
    const char* name;
    // Whatever it journals is cleared before `act` runs.
    std::function<void(LifecycleTest&, std::vector<std::string>& journal)> setup;  // may be empty
    std::function<void(LifecycleTest&, std::vector<std::string>& journal)> act;
    std::vector<std::string> expected;  // moments run inside `act`, before it returns
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

class LifecycleCases : public LifecycleTest, public testing::WithParamInterface<LifecycleCase> {};

// Looks through the live objects of the current app and returns null when none has the name. The
// walk does not stop at a match, so with duplicates the last one visited is returned.
SceneObject* FindObject(const char* name) {
    SceneObject* found = nullptr;
    engine::App::Current().objects().ForEachLive([&](SceneObject& o) {
        if (o.name() == name) found = &o;
    });
    return found;
}

TEST_P(LifecycleCases, RunsTheMomentsInOrder) {
    const LifecycleCase& c = GetParam();
    // Calling an empty std::function throws, hence the check for cases that pass nullptr.
    if (c.setup) c.setup(*this, journal);
    TakeJournal();
    c.act(*this, journal);
    EXPECT_THAT(journal, ElementsAreArray(c.expected)) << c.name;
}

// GoogleTest builds a new fixture for each case, so no objects or entries carry over. The tests
// are named by index, such as "case0", because the descriptive names hold spaces and colons, which
// a test name may not; a failure still prints the description.
INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleCases,
    testing::Values(
        LifecycleCase{"instantiate active template: creation and enable per component before returning",
                      nullptr,
                      [](LifecycleTest& t, auto&) { t.app().templates().Instantiate("Pair"); },
                      {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}},
        LifecycleCase{"instantiate inactive template: nothing yet",
                      nullptr,
                      [](LifecycleTest& t, auto&) { t.app().templates().Instantiate("Hidden"); },
                      {}},
        LifecycleCase{"activating an object never active: creation then enable",
                      [](LifecycleTest& t, auto&) { t.app().templates().Instantiate("Hidden"); },
                      [](LifecycleTest&, auto&) { FindObject("Hidden(Clone)")->SetActive(true); },
                      {"h.Awake", "h.OnEnable"}},
        LifecycleCase{
            "add component to active object",
            nullptr,
            [](LifecycleTest&, auto& j) { SceneObject::Create("x").AddComponent<Recorder>(j, "x"); },
            {"x.Awake", "x.OnEnable"}},
        LifecycleCase{"add component to inactive object, then activate",
                      nullptr,
                      [](LifecycleTest&, auto& j) {
                          SceneObject& o = SceneObject::Create("x");
                          o.SetActive(false);
                          o.AddComponent<Recorder>(j, "x");
                          // A marker in the journal: since it comes first in the expected list,
                          // adding the component to the inactive object ran nothing.
                          j.push_back("activate");
                          o.SetActive(true);
                      },
                      {"activate", "x.Awake", "x.OnEnable"}},
        LifecycleCase{"deactivate then reactivate: disable, enable again, no second creation",
                      [](LifecycleTest& t, auto&) {
                          t.app().templates().Instantiate("Pair");
                          // Takes the pair past its first frame, so the act works on objects that
                          // have already started.
                          t.app().Step();
                      },
                      [](LifecycleTest&, auto&) {
                          SceneObject* o = FindObject("Pair(Clone)");
                          // Each switch finishes with both components before the next line runs: a
                          // and b are disabled, then a and b are enabled.
                          o->SetActive(false);
                          o->SetActive(true);
                      },
                      {"a.OnDisable", "b.OnDisable", "a.OnEnable", "b.OnEnable"}},
        LifecycleCase{"deactivating a parent disables its children",
                      nullptr,
                      [](LifecycleTest&, auto& j) {
                          SceneObject& parent = SceneObject::Create("parent");
                          SceneObject& child = SceneObject::Create("child", &parent.transform());
                          child.AddComponent<Recorder>(j, "child");
                          parent.SetActive(false);
                          // Only the parent was switched off, yet the child counts as inactive in
                          // the hierarchy; std::to_string turns the false into "0".
                          j.push_back("child active: " + std::to_string(child.activeInHierarchy()));
                      },
                      {"child.Awake", "child.OnEnable", "child.OnDisable", "child active: 0"}},
        LifecycleCase{"disabling a behaviour runs only its disable",
                      nullptr,
                      [](LifecycleTest&, auto& j) {
                          auto& r = SceneObject::Create("x").AddComponent<Recorder>(j, "x");
                          r.SetEnabled(false);
                          // Asks for the state it already has, so it must not add a second
                          // OnDisable.
                          r.SetEnabled(false);
                          r.SetEnabled(true);
                      },
                      {"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnEnable"}},
        LifecycleCase{"destroy waits for the end of the frame, disable before destroy",
                      [](LifecycleTest& t, auto&) {
                          t.app().templates().Instantiate("Pair");
                          t.app().Step();
                      },
                      [](LifecycleTest& t, auto& j) {
                          // Only requests the destruction. The pair still gets Update and
                          // LateUpdate in the next step, then both components are disabled before
                          // either is destroyed. The fixture's long fixed step keeps FixedUpdate
                          // out of the list.
                          engine::Destroy(*FindObject("Pair(Clone)"));
                          j.push_back("requested");
                          t.app().Step();
                      },
                      {"requested", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                       "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}},
        LifecycleCase{"destroying an object never created runs no destroy moment",
                      nullptr,
                      [](LifecycleTest& t, auto&) {
                          // The clone was never active, so its Awake never ran, and neither
                          // OnDisable nor OnDestroy may follow.
                          SceneObject* o = t.app().templates().Instantiate("Hidden");
                          engine::DestroyImmediate(*o);
                      },
                      {}}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstStepOfAnyKind) {
    // Replaces the fixture's one second with a step short enough for one FixedUpdate in each of
    // the two frames. That shows Start coming before the first FixedUpdate, not merely before the
    // first Update.
    app().time().SetFixedDeltaTime(1.0f / 30.0f);
    SceneObject::Create("x").AddComponent<Recorder>(journal, "x");
    TakeJournal();
    app().Step(2);
    EXPECT_THAT(journal, ElementsAre("x.Start", "x.FixedUpdate", "x.Update", "x.LateUpdate", "x.FixedUpdate",
                                     "x.Update", "x.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsNextFrameWithoutLateUpdateFirst) {
    auto& first = SceneObject::Create("first").AddComponent<Recorder>(journal, "first");
    app().Step();
    bool added = false;
    first.onUpdate = [&] {
        // std::exchange returns the old value, so only the first call adds the object. Without the
        // guard the second step would add another "late" and spoil the last list.
        if (!std::exchange(added, true)) SceneObject::Create("late").AddComponent<Recorder>(journal, "late");
    };
    TakeJournal();
    app().Step();
    // The newcomer is created and enabled in the middle of the frame, but gets neither Start nor
    // LateUpdate in it.
    EXPECT_THAT(journal, ElementsAre("first.Update", "late.Awake", "late.OnEnable", "first.LateUpdate"));
    TakeJournal();
    app().Step();
    // Start for the newcomer runs ahead of all updates of the frame, even that of the older
    // object.
    EXPECT_THAT(journal, ElementsAre("late.Start", "first.Update", "late.Update", "first.LateUpdate",
                                     "late.LateUpdate"));
}

TEST_F(LifecycleTest, SceneLoadMakesAllObjectsBeforeAnyCreationRuns) {
    // Both variables begin with the value that fails the test, so a hook that never runs cannot
    // pass.
    SceneObject* seenDuringFirstAwake = nullptr;
    bool secondWasAwakeThen = true;
    app().scenes().RegisterBuilder("Level", [&](engine::Scene&) {
        auto& first = SceneObject::Create("first").AddComponent<Recorder>(journal, "first");
        SceneObject::Create("second").AddComponent<Recorder>(journal, "second");
        // Set after AddComponent has returned and still in time, because inside a scene builder
        // Awake waits until the builder is done. With an object made outside a load, Awake would
        // already have run.
        first.onAwake = [&] {
            seenDuringFirstAwake = FindObject("second");
            secondWasAwakeThen = std::find(journal.begin(), journal.end(), "second.Awake") != journal.end();
        };
    });
    app().scenes().LoadScene("Level");
    ASSERT_NE(seenDuringFirstAwake, nullptr);
    EXPECT_FALSE(secondWasAwakeThen);
    EXPECT_THAT(journal, ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"));
}

TEST_F(LifecycleTest, DestroyedObjectsReadAsAbsentAfterTheFrame) {
    SceneObject& o = SceneObject::Create("x");
    auto& recorder = o.AddComponent<Recorder>(journal, "x");
    engine::Ref<SceneObject> object(o);
    engine::Ref<Recorder> component(recorder);
    engine::Destroy(o);
    // The request alone does not empty the references; they turn false once the frame has ended.
    EXPECT_TRUE(object);
    EXPECT_TRUE(component);
    app().Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_TRUE(object == nullptr);
    EXPECT_EQ(object.get(), nullptr);
    // Going through an empty reference throws instead of touching an object that is gone.
    EXPECT_THROW(object->name(), engine::MissingReferenceError);
}

TEST_F(LifecycleTest, ImmediateDestroyTakesEffectAtOnceForTheWholeHierarchy) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>(journal, "child");
    engine::Ref<SceneObject> childRef(child);
    TakeJournal();
    // Needs no step: when the call returns, the child has had its closing moments and the scene
    // has no root left.
    engine::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_THAT(journal, ElementsAre("child.OnDisable", "child.OnDestroy"));
    EXPECT_EQ(app().scenes().GetActiveScene().rootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    SceneObject& o = SceneObject::Create("x");
    auto& a = o.AddComponent<Recorder>(journal, "a");
    o.AddComponent<Recorder>(journal, "b");
    app().Step();
    TakeJournal();
    engine::Destroy(a);
    app().Step();
    // The doomed component still takes part in its last frame, and the other one gets no closing
    // moments.
    EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable",
                                     "a.OnDestroy"));
    EXPECT_EQ(o.GetComponents<Recorder>().size(), 1u);
    EXPECT_FALSE(o.IsDestroyed());
}

TEST_F(LifecycleTest, DelayedDestroyFallsDueInGameTime) {
    SceneObject& o = SceneObject::Create("x");
    engine::Ref<SceneObject> ref(o);
    engine::Destroy(o, 0.5f);
    // 0.4 s is short of the 0.5 s delay, so the object lives; the next 0.2 s brings the total to
    // 0.6 s and it is gone.
    app().StepSeconds(0.4f);
    EXPECT_TRUE(ref);
    app().StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

// Throws in every Update, to show that the exception stays with this one behaviour.
class Thrower : public engine::Behaviour {
protected:
    void Update() override { throw std::runtime_error("update exploded"); }
};

TEST_F(LifecycleTest, AThrowingMomentIsLoggedAndTheFrameGoesOn) {
    SceneObject::Create("bad").AddComponent<Thrower>();
    // Created after the thrower, so its Update is due after the exception.
    SceneObject::Create("good").AddComponent<Recorder>(journal, "good");
    app().Step();
    EXPECT_THAT(journal, testing::Contains("good.Update"));
    ASSERT_TRUE(log().Contains("update exploded", engine::LogLevel::Error));
    // The error is the last entry: the exception's text, a line break, then trace lines that
    // contain "  at ".
    const auto& entry = log().captured().back();
    EXPECT_NE(entry.message.find("update exploded\n"), std::string::npos)
        << "message, line break, stack trace";
    EXPECT_NE(entry.message.find("  at "), std::string::npos);
}

TEST_F(LifecycleTest, QuitSetsTheFlagRunsQuitMomentsThenDestroysEverything) {
    app().time().SetFixedDeltaTime(1.0f / 30.0f);
    auto& r = SceneObject::Create("x").AddComponent<Recorder>(journal, "x");
    // Quits in the middle of a frame. The expected list shows that LateUpdate still runs before
    // the quit moment, and that disable and destroy follow within the same step.
    r.onUpdate = [&] { engine::App::Current().Quit(); };
    app().Step();
    // The callback runs only if a live object is left, so each survivor is reported as a failure.
    app().objects().ForEachLive([](SceneObject&) { ADD_FAILURE() << "an object survived the quit"; });
    EXPECT_TRUE(app().application().isQuitting);
    EXPECT_TRUE(app().hasQuit());
    EXPECT_THAT(journal, ElementsAre("x.Awake", "x.OnEnable", "x.Start", "x.FixedUpdate", "x.Update",
                                     "x.LateUpdate", "x.OnApplicationQuit", "x.OnDisable", "x.OnDestroy"));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSingleLoads) {
    app().scenes().RegisterBuilder("A", [](engine::Scene&) { SceneObject::Create("fromA"); });
    app().scenes().RegisterBuilder("B", [](engine::Scene&) { SceneObject::Create("fromB"); });
    app().scenes().LoadScene("A");
    SceneObject& keeper = SceneObject::Create("keeper");
    // Moves the object into the persistent scene, out of reach of the load that replaces scene A.
    engine::DontDestroyOnLoad(keeper);
    engine::Ref<SceneObject> fromA(FindObject("fromA"));
    app().scenes().LoadScene("B");
    EXPECT_FALSE(fromA);
    EXPECT_FALSE(keeper.IsDestroyed());
    EXPECT_EQ(keeper.scene().name(), engine::kPersistentSceneName);
    EXPECT_EQ(app().scenes().GetActiveScene().name(), "B");
    // The persistent scene holds the keeper but is not counted; only B is.
    EXPECT_EQ(app().scenes().sceneCount(), 1u);
}

}  // namespace

namespace {

// Turns itself off and on again while it is created.
class TogglesWhileCreated : public Recorder {
public:
    using Recorder::Recorder;

protected:
    void Awake() override {
        Recorder::Awake();
        // OnEnable has not run yet at this point, so switching off must not write an OnDisable,
        // and the pair of calls must not lead to a second OnEnable.
        SetEnabled(false);
        SetEnabled(true);
    }
};

TEST_F(LifecycleTest, ABehaviourThatTogglesItselfWhileCreatedIsEnabledOnce) {
    SceneObject::Create("x").AddComponent<TogglesWhileCreated>(journal, "x");
    EXPECT_THAT(journal, ElementsAre("x.Awake", "x.OnEnable"));
    TakeJournal();
    app().Step();
    // No late OnEnable turns up in the first frame either.
    EXPECT_THAT(journal, ElementsAre("x.Start", "x.Update", "x.LateUpdate"));
}

}  // namespace
