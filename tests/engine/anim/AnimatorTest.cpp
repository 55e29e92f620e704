/*
 * Runs an Animator through whole app frames and checks its state changes, timing, clip events and
 * parameters. TwoStates builds a small controller, MakeAnimator puts it on a new object, and
 * app().Step() moves time on. Recorder behaviours on the states append to the fixture's call list,
 * which the tests clear between phases so that a comparison covers one phase only. EventLog does
 * the same job for clip events.
 */
#include "engine/anim/Animator.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/anim/ShowHideController.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Hash.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorStateTransition;

// The events go into the clip in the order given, unsorted, which the event order test depends on.
std::shared_ptr<const AnimationClip> Clip(std::string name, float length, bool loop,
                                          std::vector<engine::AnimationEvent> events = {}) {
    return std::make_shared<AnimationClip>(
        AnimationClip{std::move(name), 30.0f, length, loop, std::move(events)});
}

// Writes "<state> <callback>" for each callback of the state it sits on.
class Recorder : public engine::StateMachineBehaviour {
public:
    // The log is held by reference, so the recorders of both states write into one sequence and
    // their relative order can be compared. The vector has to outlive the callbacks.
    Recorder(std::string state, std::vector<std::string>& log) : state_(std::move(state)), log_(log) {}
    void OnStateEnter(Animator&, const engine::AnimatorStateInfo&, int32_t) override {
        log_.push_back(state_ + " enter");
    }
    void OnStateUpdate(Animator&, const engine::AnimatorStateInfo&, int32_t) override {
        log_.push_back(state_ + " update");
    }
    void OnStateExit(Animator&, const engine::AnimatorStateInfo&, int32_t) override {
        log_.push_back(state_ + " exit");
    }

private:
    std::string state_;
    std::vector<std::string>& log_;
};

// Receives the clips' events on the animator's object.
class EventLog : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    // The handler is registered under "Mark", the function name the test clips put in their
    // events. It keeps only the string parameter, which is enough to tell which event fired and in
    // what order.
    EventLog() {
        AddAnimationEvent("Mark",
                          [this](const engine::AnimationEvent& e) { marks.push_back(e.stringParameter); });
    }
    std::vector<std::string> marks;
};

class AnimatorTest : public testing_support::AppTest {
protected:
    // A fixed frame of 0.1 s turns step counts into times: Step(14) is 1.4 s.
    AnimatorTest() { app().SetFrameDeltaTime(0.1f); }

    // Returns a factory rather than a behaviour, so a Recorder is made only when the factory is
    // called. The state name is captured by value because the lambda outlives this call; the
    // captured fixture must still exist when it runs.
    engine::StateBehaviourFactory Record(std::string state) {
        return [this, state] { return std::make_unique<Recorder>(state, calls); };
    }

    // Idle (looping 1 s) goes to Act (2 s, once) on the trigger "Go" with a 0.25 s blend; Act
    // returns to Idle at its exit time when "Back" is set.
    std::shared_ptr<AnimatorController> TwoStates() {
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "Test";
        controller->parameters = {engine::TriggerParameter("Go"), engine::BoolParameter("Back"),
                                  engine::FloatParameter("Speed", 1.0f), engine::IntParameter("Kind", 3)};
        engine::AnimatorControllerLayer layer;
        // No start state is named here, and the tests find the animator in Idle, the first one
        // pushed. The order also matters to the test that edits states[0] and states[1] by index.
        layer.states.push_back(
            AnimatorState{.name = "Idle",
                          .clips = {Clip("idle", 1.0f, true)},
                          .transitions = {{.destination = "Act",
                                           .conditions = {{AnimatorConditionMode::If, "Go"}},
                                           .duration = 0.25f}},
                          .behaviours = {Record("Idle")}});
        // Speed scales this state's playback and defaults to 1. At that speed the exit time of
        // 0.75 falls at 0.75 * 2 s = 1.5 s. The transition gives no duration, unlike the one out
        // of Idle.
        layer.states.push_back(
            AnimatorState{.name = "Act",
                          .clips = {Clip("act", 2.0f, false)},
                          .speedParameter = "Speed",
                          .transitions = {{.destination = "Idle",
                                           .conditions = {{AnimatorConditionMode::If, "Back"}},
                                           .hasExitTime = true,
                                           .exitTime = 0.75f}},
                          .behaviours = {Record("Act")}});
        controller->layers.push_back(std::move(layer));
        return controller;
    }

    // Callers use Play, SetBool and SetTrigger on the result before the first Step, so assigning
    // the controller must already make its states and parameters usable.
    Animator& MakeAnimator(std::shared_ptr<const AnimatorController> controller) {
        engine::SceneObject& object = engine::SceneObject::Create("animated");
        Animator& animator = object.AddComponent<Animator>();
        animator.SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }

    std::vector<std::string> calls;
};

TEST_F(AnimatorTest, ATransitionEntersTheDestinationFirstAndExitsTheSourceAtItsEnd) {
    Animator& animator = MakeAnimator(TwoStates());
    app().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle enter", "Idle update"}));
    calls.clear();

    animator.SetTrigger("Go");
    app().Step();
    // In the frame that takes the trigger both states update, source before destination. Idle has
    // been left logically but gets no exit call until the blend is over.
    EXPECT_EQ(calls, (std::vector<std::string>{"Act enter", "Idle update", "Act update"}));
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Act"));
    EXPECT_FALSE(animator.GetBool("Go"));  // consumed
    calls.clear();

    app().Step(3);  // the blend has run 0.3 s of its 0.25 s
    // The frame that took the trigger added nothing to the blend, so these three bring it to 0.1,
    // 0.2 and 0.3 s. The third passes 0.25 s: Idle exits without another update, and Act updates
    // alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle update", "Act update", "Idle update", "Act update",
                                               "Idle exit", "Act update"}));
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Act"));
}

TEST_F(AnimatorTest, ExitTimesWaitForTheirPointInTheState) {
    Animator& animator = MakeAnimator(TwoStates());
    animator.Play("Act", 0, 0.0f);
    // Set from the start, so the condition holds throughout and only the exit time can keep Act
    // from leaving.
    animator.SetBool("Back", true);
    app().Step(14);  // 1.4 s of 2 s: normalised 0.7
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Act"));
    // The fifteenth frame reaches 1.5 s of 2 s, which is the exit time of 0.75. With no blend,
    // Idle is current by the end of the same frame.
    app().Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, NormalisedTimeKeepsGrowingPastOne) {
    Animator& animator = MakeAnimator(TwoStates());
    app().Step(22);
    engine::AnimatorStateInfo idle = animator.GetCurrentAnimatorStateInfo(0);
    // 22 frames of 0.1 s over a 1 s loop give 2.2: two full loops and a fifth of the third. The
    // tolerance absorbs the rounding of the summed frame times.
    EXPECT_NEAR(idle.normalizedTime, 2.2f, 1e-4f);
    EXPECT_TRUE(idle.loop);
    EXPECT_FLOAT_EQ(idle.length, 1.0f);

    // Back is not set, so Act has no way out and runs on past its exit time and its end. Its
    // normalised time is then 3 s / 2 s = 1.5, not held at 1.
    animator.Play("Act", 0, 0.0f);
    animator.SetFloat("Speed", 2.0f);
    app().Step(15);  // 1.5 s at double speed: 3 s of a 2 s one-shot state
    const engine::AnimatorStateInfo act = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(act.normalizedTime, 1.5f, 1e-4f);
    EXPECT_FALSE(act.loop);
    EXPECT_FLOAT_EQ(act.speedMultiplier, 2.0f);
}

TEST_F(AnimatorTest, EventsFireInOrderEvenWhenOneFrameStepsPastThem) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Fast";
    controller->parameters = {engine::FloatParameter("Multiplier", 1000.0f)};
    // The events are listed out of time order on purpose. At a multiplier of 1000 one 0.1 s frame
    // advances the state by about 100 s, far beyond the 0.5 s clip, so all three are crossed in a
    // single frame and must come out sorted by time.
    controller->layers.push_back({.states = {AnimatorState{.name = "Show",
                                                           .clips = {Clip("show", 0.5f, false,
                                                                          {{0.5f, "Mark", 0, 0, "end"},
                                                                           {0.0f, "Mark", 0, 0, "start"},
                                                                           {0.25f, "Mark", 0, 0, "middle"}})},
                                                           .speedParameter = "Multiplier"}}});
    Animator& animator = MakeAnimator(controller);
    EventLog& events = animator.gameObject().AddComponent<EventLog>();
    // The two further frames check that a finished one-shot state does not fire its events again.
    app().Step(3);
    EXPECT_EQ(events.marks, (std::vector<std::string>{"start", "middle", "end"}));

    // A looping clip stepped over many loops fires each event once, at its last pass: the end of
    // one loop before the start of the next.
    controller->layers[0].states[0].loop = true;
    // The controller was changed in place, so it is assigned again to start the state afresh. The
    // clip itself is still marked as not looping; the flag on the state is what makes it loop.
    animator.SetRuntimeAnimatorController(controller);
    events.marks.clear();
    app().Step();
    // About 100 s over a 0.5 s clip is some 200 loops. The last passes are "middle" near 99.75 s,
    // "end" at the close of that loop, and "start" as the next one opens.
    EXPECT_EQ(events.marks, (std::vector<std::string>{"middle", "end", "start"}));
}

TEST_F(AnimatorTest, TriggersStayPendingUntilConsumedOrReset) {
    auto controller = TwoStates();
    Animator& animator = MakeAnimator(controller);
    animator.Play("Act", 0, 0.0f);
    animator.SetTrigger("Go");  // Act has no transition on it
    app().Step(3);
    // GetBool reads a trigger as well, which lets the test see that it is still pending after
    // three frames.
    EXPECT_TRUE(animator.GetBool("Go"));
    animator.ResetTrigger("Go");
    EXPECT_FALSE(animator.GetBool("Go"));
    // The hash overloads have to reach the same parameter as the name does.
    animator.SetTrigger(engine::NameHash("Go"));
    EXPECT_TRUE(animator.GetBool(engine::NameHash("Go")));
}

TEST_F(AnimatorTest, ParametersByNameOrHashWithTheirTypeCodes) {
    Animator& animator = MakeAnimator(TwoStates());
    animator.SetFloat(Animator::StringToHash("Speed"), 0.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Kind"), 3);

    std::vector<std::pair<std::string, int>> listed;
    for (const auto& p : animator.parameters()) {
        listed.emplace_back(p.name, static_cast<int>(p.type));
        EXPECT_EQ(p.nameHash(), engine::NameHash(p.name));
    }
    // Pins both the order of declaration and the numeric value of each parameter type, so
    // renumbering the enum breaks this test.
    EXPECT_EQ(listed,
              (std::vector<std::pair<std::string, int>>{{"Go", 9}, {"Back", 4}, {"Speed", 1}, {"Kind", 3}}));

    // An unknown name and a setter of the wrong type are each ignored with one log entry. That
    // gives the count of two below, and Speed keeps its 0.5.
    animator.SetFloat("Missing", 1.0f);
    animator.SetInteger("Speed", 2);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(log().captured().size(), 2u);
}

TEST_F(AnimatorTest, DisablingOrRebindingReturnsToTheDefaults) {
    Animator& animator = MakeAnimator(TwoStates());
    animator.SetFloat("Speed", 3.0f);
    animator.Play("Act");
    // Disabling puts back both the parameter default and the start state at once, without a frame
    // in between.
    animator.SetEnabled(false);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // With this flag the changed value survives disabling. Rebind still resets it, even though the
    // animator is disabled at that point.
    animator.SetKeepAnimatorStateOnDisable(true);
    animator.SetEnabled(true);
    animator.SetFloat("Speed", 3.0f);
    animator.SetEnabled(false);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3.0f);
    animator.Rebind();
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.0f);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceWithExitAndEnter) {
    Animator& animator = MakeAnimator(TwoStates());
    app().Step();
    calls.clear();
    // Play makes its callbacks inside the call, and in the opposite order to a blended transition:
    // the old state exits before the new one enters. The earlier Step is needed so that Idle has
    // been entered and can exit.
    animator.Play("Act", 0, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle exit", "Act enter"}));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // At speed 0 the five frames must leave the state exactly where Play put it.
    animator.SetSpeed(0.0f);
    app().Step(5);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, OverrideControllersSwapClipsByName) {
    const auto base = TwoStates();
    // The replacement is looked up by the clip's name, "act", not by the state's name, "Act".
    // States and transitions come from the base, so Play("Act") still works after the swap.
    const auto overridden =
        engine::MakeOverrideController(*base, "Female", {{"act", Clip("act_female", 4.0f, false)}});
    Animator& animator = MakeAnimator(base);
    animator.SetRuntimeAnimatorController(overridden);
    animator.Play("Act");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 4.0f);
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfo(0).at(0).clip->name, "act_female");
    EXPECT_EQ(animator.runtimeAnimatorController()->name, "Female");
}

TEST_F(AnimatorTest, AWindowShowsAndHidesThroughItsTriggers) {
    Animator& animator = MakeAnimator(engine::MakeShowHideController(
        {.name = "Window", .showClip = Clip("show", 0.5f, false), .hideClip = Clip("hide", 0.5f, false)}));
    // Shortens the 0.5 s clips to less than one frame, so that each Step below moves the window on
    // by one state.
    animator.SetFloat("AnimSpeedMultiplayer", 1000.0f);
    app().Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    animator.SetTrigger("Show");
    app().Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    // No trigger is set here: Show moves on to Shown by itself once its clip has ended.
    app().Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    animator.SetTrigger("Hide");
    app().Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide"));
}

TEST_F(AnimatorTest, ControllersWithProblemsAreRefused) {
    auto controller = TwoStates();
    // Two separate problems, each worth one log entry: a destination that names no state, and a
    // Greater comparison on a bool parameter.
    controller->layers[0].states[0].transitions.push_back({.destination = "Nowhere", .hasExitTime = true});
    controller->layers[0].states[1].transitions.push_back(
        {.destination = "Idle", .conditions = {{AnimatorConditionMode::Greater, "Back", 1.0f}}});
    EXPECT_FALSE(engine::AnimatorControllers::Register(controller));
    EXPECT_EQ(log().captured().size(), 2u);
    // TwoStates builds a new controller on each call, so this one lacks the edits above. It
    // carries the same name as the refused one and can still be registered under it.
    EXPECT_TRUE(engine::AnimatorControllers::Register(TwoStates()));
    EXPECT_NE(engine::AnimatorControllers::Find("Test"), nullptr);
}

}  // namespace
