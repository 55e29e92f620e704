/*
 * Checks the component that turns state changes of a machine into events by state name, and an
 * example class driven by keys. The component looks for the machine during a frame, so tests add
 * it, create the machine, call Step and then make transitions. Callbacks write to the fired list,
 * whose order is what the assertions compare. The example has no machine set up by the test and is
 * observed through its state and its log messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "game/utils/statemachine/examples/z_OdlManInClassFsmUsageExample.hpp"
#include "game/utils/statemachine/z_FsmEngineEvents.hpp"
#include "tests/game/utils/statemachine/FsmTestOwners.hpp"
#include "tests/support/TestApp.hpp"

using fsm_test::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FsmEngineEventsTest : public testing_support::AppTest {
protected:
    FsmEngineEventsTest()
        : owner(engine::SceneObject::Create("Owner").AddComponent<fsm_test::PlainOwner>()) {}

    // Adds one item per name, with callbacks that log the name together with the item's position.
    // The position is what tells items of equal name apart.
    z_FsmEngineEvents& AddEvents(std::vector<std::string> names) {
        auto& events = owner.gameObject().AddComponent<z_FsmEngineEvents>();
        for (const auto& name : names) {
            z_FsmEngineEvents::Item item{name, {}, {}};
            // Read before the push_back, so it is the index this item is about to get.
            const size_t index = events.events.size();
            // Name and index are captured by value because the callback runs long after the loop;
            // the fixture is captured by pointer and must outlive the callbacks.
            item.onStateEnter.AddCall(
                [this, name, index] { fired.push_back("enter " + name + " #" + std::to_string(index)); });
            item.onStateExit.AddCall(
                [this, name, index] { fired.push_back("exit " + name + " #" + std::to_string(index)); });
            events.events.push_back(std::move(item));
        }
        return events;
    }

    fsm_test::PlainOwner& owner;
    std::vector<std::string> fired;
};

TEST_F(FsmEngineEventsTest, ChangesBeforeTheMachineIsFoundFireNothingLaterOnesFireExitThenEnter) {
    // "A" is listed twice, and just the first of the two, #0, fires.
    AddEvents({"A", "B", "A"});
    // State A is entered during construction, before the component has found the machine, so there
    // is no "enter A" in the log.
    owner.fsm.emplace(owner, Phase::A);
    EXPECT_THAT(fired, IsEmpty());

    app().Step();
    owner.fsm->TransitionToState(Phase::B);
    // Entering the current state again counts as a change and adds another exit and enter for B.
    owner.fsm->TransitionToState(Phase::B);

    EXPECT_THAT(fired, ElementsAre("exit A #0", "enter B #1", "exit B #1", "enter B #1"));
}

TEST_F(FsmEngineEventsTest, NamesThatAreNoStatesAreReportedWhenTheMachineIsFound) {
    AddEvents({"Missing", "b"});
    // No machine exists yet, so the names cannot be checked and nothing is reported.
    app().Step();
    EXPECT_FALSE(log().Contains("Fsm does not have state", engine::LogLevel::Error));

    owner.fsm.emplace(owner, Phase::A);
    app().Step();

    EXPECT_TRUE(log().Contains("Fsm does not have state with name = Missing", engine::LogLevel::Error));
    // The lookup is case sensitive: "b" is not the state B.
    EXPECT_TRUE(log().Contains("Fsm does not have state with name = b", engine::LogLevel::Error));
}

TEST_F(FsmEngineEventsTest, ADisabledComponentStopsListeningForGood) {
    auto& events = AddEvents({"B"});
    owner.fsm.emplace(owner, Phase::A);
    app().Step();

    events.SetEnabled(false);
    // Enabling the component again does not restore the connection lost by the line above, even
    // after another frame.
    events.SetEnabled(true);
    app().Step();
    owner.fsm->TransitionToState(Phase::B);

    EXPECT_THAT(fired, IsEmpty());
}

TEST(FsmExampleTest, TheOldManWalksWhileUpIsHeldAndRunsOnShift) {
    // Declared before the app and so destroyed after it, which keeps the folder in place while the
    // app shuts down.
    testing_support::TempFolder data;
    engine::App app(testing_support::TestAppOptions(data.path()));
    // Capture has to begin before the component is added, since the first message is logged within
    // AddComponent.
    app.log().StartCapture();
    auto& man = engine::SceneObject::Create("Old man").AddComponent<z_OdlManInClassFsmUsageExample>();
    EXPECT_TRUE(app.log().Contains("Let's stay adn relax"));

    engine::ScriptedInput::PressKey(engine::KeyCode::UpArrow);
    app.Step(2);
    EXPECT_TRUE(man.fsm->IsState(z_OdlManInClassFsmUsageExample::State::Walk));
    EXPECT_TRUE(app.log().Contains("Let's stop staying! I'm starting walking now"));

    // The up arrow is still held, so this adds to walking rather than replacing it.
    engine::ScriptedInput::PressKey(engine::KeyCode::LeftShift);
    app.Step(2);
    EXPECT_TRUE(man.fsm->IsState(z_OdlManInClassFsmUsageExample::State::Run));
    EXPECT_TRUE(app.log().Contains("Great! Let's run!"));

    // Just Shift is released, so the man falls back to Walk. The message differs from the one for
    // setting out from rest, which shows that he came from Run.
    engine::ScriptedInput::ReleaseKey(engine::KeyCode::LeftShift);
    app.StepSeconds(2.5f);
    EXPECT_TRUE(man.fsm->IsState(z_OdlManInClassFsmUsageExample::State::Walk));
    EXPECT_TRUE(app.log().Contains("Enough running! I'm starting walking now"));
}

}  // namespace
