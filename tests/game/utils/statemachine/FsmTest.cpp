/*
 * Tests z_Fsm and its runtime component: transitions, update actions, enter routines, debug output
 * and the binding of actions by name. A test makes an owner, builds the machine in the owner's fsm
 * member and then calls TransitionToState or lets frames run. Actions write to the owner's
 * journal, hooks inject code into an action, and the changes list holds the pairs reported to a
 * callback. Building the machine with a state enters it at once, so whatever must observe that
 * entry has to be in place earlier.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/debug/z_DebugVars.hpp"
#include "game/utils/statemachine/z_Fsm.hpp"
#include "tests/game/utils/statemachine/FsmTestOwners.hpp"
#include "tests/support/TestApp.hpp"

using fsm_test::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Changes = std::vector<std::pair<std::string, std::string>>;

class FsmTest : public testing_support::AppTest {
protected:
    // The returned owner has no machine yet, because the tests differ in the arguments they
    // construct it with.
    template <class Owner>
    Owner& MakeOwner() {
        return engine::SceneObject::Create("Owner").AddComponent<Owner>();
    }

    // Records what is reported from now on. Tests that pass an initial state call this after
    // construction, so that first entry is missing from changes.
    void Listen(i_Fsm& fsm) {
        fsm.AddOnChangedCallback([this](const std::string& previous, const std::string& current) {
            changes.emplace_back(previous, current);
        });
    }

    Changes changes;
};

TEST_F(FsmTest, TheFirstTransitionEntersWithAnEmptyPreviousName) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    owner.fsm.emplace(owner);
    Listen(*owner.fsm);
    // The transition is logged with debug on. With an empty previous name the message has two
    // spaces between "from" and "to".
    z_FsmRuntime::SetDebug(true);

    owner.fsm->TransitionToState(Phase::A);

    EXPECT_THAT(owner.journal, ElementsAre("OnAEnter"));
    EXPECT_EQ(changes, (Changes{{"", "A"}}));
    EXPECT_TRUE(log().Contains("Change state from  to A"));
    EXPECT_TRUE(owner.fsm->IsState(Phase::A));
}

TEST_F(FsmTest, AMachineWithoutTransitionHasNoStateButEveryValueIsAState) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    owner.fsm.emplace(owner);

    EXPECT_EQ(owner.fsm->GetCurrentStateName(), std::nullopt);
    EXPECT_FALSE(owner.fsm->IsState(Phase::A));
    EXPECT_TRUE(owner.fsm->HasState("C"));
    // Names are compared with regard to case, although "C" is known without having an action
    // bound.
    EXPECT_FALSE(owner.fsm->HasState("c"));
    app().Step();
    EXPECT_THAT(owner.journal, IsEmpty());
}

TEST_F(FsmTest, ATransitionExitsThenEntersAndReportsWhereItCameFromAndGoes) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    owner.fsm.emplace(owner, Phase::A);
    Listen(*owner.fsm);
    Phase seenNext{};
    // Runs in the middle of the transition, where the target is already visible while A is still
    // being left. It captures locals by reference, so they must outlive the transition.
    owner.hooks["OnAExit"] = [&] { seenNext = owner.fsm->nexStateId(); };

    owner.fsm->TransitionToState(Phase::B);

    EXPECT_THAT(owner.journal, ElementsAre("OnAEnter", "OnAExit", "OnBEnter"));
    EXPECT_EQ(seenNext, Phase::B);
    EXPECT_EQ(owner.fsm->prevStateId(), Phase::A);
    EXPECT_EQ(changes, (Changes{{"A", "B"}}));
}

TEST_F(FsmTest, AStateWithoutActionsIsEnteredAndLeftSilently) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    // C has no actions on this owner, so neither its entry nor its exit appears in the journal.
    owner.fsm.emplace(owner, Phase::C);
    owner.fsm->TransitionToState(Phase::A);
    EXPECT_THAT(owner.journal, ElementsAre("OnAEnter"));
    EXPECT_TRUE(owner.fsm->currentState()->isOnEnterFinished);
}

TEST_F(FsmTest, ReenteringTheCurrentStateRunsItsExitAndEnterUnlessRefused) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    owner.fsm.emplace(owner, Phase::B);
    Listen(*owner.fsm);

    // Adds an exit and an enter to the first entry, which makes three journal lines, and reports
    // the pair B, B.
    owner.fsm->TransitionToState(Phase::B);
    EXPECT_THAT(owner.journal, ElementsAre("OnBEnter", "OnBExit", "OnBEnter"));
    EXPECT_EQ(changes, (Changes{{"B", "B"}}));
    EXPECT_EQ(owner.fsm->prevStateId(), Phase::B);

    // From here on the same request is refused with a warning: the journal stays at 3 lines and
    // changes at 1.
    owner.fsm->doNotAllowToEnterSameState = true;
    owner.fsm->TransitionToState(Phase::B);
    EXPECT_EQ(owner.journal.size(), 3u);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(log().Contains("Abort transition to same state B - possible logical error",
                               engine::LogLevel::Warning));
}

TEST_F(FsmTest, ANestedTransitionFromAnEnterActionIsReportedBeforeTheOuterOne) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    owner.fsm.emplace(owner, Phase::A);
    Listen(*owner.fsm);
    // Called while the change from A to B is still under way. The inner change finishes first and
    // reports B, C; the outer one then reports its own start, A, with the state that is current by
    // then, C.
    owner.hooks["OnBEnter"] = [&] { owner.fsm->TransitionToState(Phase::C); };

    owner.fsm->TransitionToState(Phase::B);

    EXPECT_EQ(changes, (Changes{{"B", "C"}, {"A", "C"}}));
    EXPECT_TRUE(owner.fsm->IsState(Phase::C));
    EXPECT_EQ(owner.fsm->prevStateId(), Phase::B);
}

TEST_F(FsmTest, UpdateActionsRunInOrderAndATransitionFromOneLetsTheRestRun) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    owner.fsm.emplace(owner, Phase::A);
    // The change happens inside this action: A's exit and B's enter run on the spot, then the
    // remaining update action of A still runs in the same frame. The following frame runs B's
    // alone.
    owner.hooks["OnAUpdate"] = [&] { owner.fsm->TransitionToState(Phase::B); };
    // Removes the entry into A, which was recorded during construction.
    owner.journal.clear();

    app().Step();

    EXPECT_THAT(owner.journal,
                ElementsAre("OnAFixedUpdate", "OnAUpdate", "OnAExit", "OnBEnter", "OnAUpdateSecond"));
    owner.journal.clear();
    app().Step();
    EXPECT_THAT(owner.journal, ElementsAre("OnBUpdate"));
}

TEST_F(FsmTest, ATargetThatIsNoStateFailsBeforeAnythingChanges) {
    struct Lone : fsm_test::Recording {};
    auto& owner = MakeOwner<Lone>();
    z_FsmStates<Phase> states;
    // The machine gets a table with A alone, so B is a valid enum value but not a state of it.
    states.Add(Phase::A, std::make_shared<z_BaseFsmState<Phase>>());
    owner.fsm.emplace(owner, Phase::A, std::move(states));
    Listen(*owner.fsm);

    EXPECT_THROW(owner.fsm->TransitionToState(Phase::B), std::out_of_range);

    EXPECT_TRUE(owner.fsm->IsState(Phase::A));
    // The lookup fails before the next state is written, so the machine is still fully in A and
    // can go on being used.
    EXPECT_EQ(owner.fsm->nexStateId(), Phase::A);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(owner.fsm->HasState("B"));
}

TEST_F(FsmTest, ADelayedUpdateRunsFirstAtOnceAndKeepsItsScheduleAcrossReentry) {
    // Multiples of 0.25 are exact in binary, so the recorded times can be compared for equality.
    app().SetFrameDeltaTime(0.25f);
    auto& owner = MakeOwner<fsm_test::RoutineOwner>();
    owner.fsm.emplace(owner, Phase::A);
    std::vector<float> runs;
    owner.hooks["OnAUpdate"] = [&] { runs.push_back(app().time().time()); };

    app().Step(5);  // 0.25 .. 1.25
    owner.fsm->TransitionToState(Phase::C);
    owner.fsm->TransitionToState(Phase::A);
    app().Step(4);  // 1.5 .. 2.25

    // The first frame runs the action at 0.25. The next run falls at 1.5, the first frame after
    // the return to A, and the frames up to 2.25 bring no third.
    EXPECT_THAT(runs, ElementsAre(0.25f, 1.5f));
}

TEST_F(FsmTest, WhileAnEnterRoutineRunsOnlyActionsThatDoNotWaitForItRun) {
    app().SetFrameDeltaTime(0.5f);
    // Several fixed steps fit into one 0.5 s frame, so the number of OnBFixedUpdate entries is
    // left open and checked by presence.
    app().time().SetFixedDeltaTime(0.1f);
    auto& owner = MakeOwner<fsm_test::RoutineOwner>();
    owner.fsm.emplace(owner, Phase::B);
    // The routine has already run up to its first wait when construction returns.
    EXPECT_THAT(owner.journal, ElementsAre("OnBEnter start"));
    EXPECT_FALSE(owner.fsm->currentState()->isOnEnterFinished);
    // Returns the journal without the fixed updates, so that the order of the once-per-frame
    // actions can be compared exactly.
    const auto framePart = [&] {
        std::vector<std::string> part;
        for (const auto& entry : owner.journal)
            if (entry != "OnBFixedUpdate") part.push_back(entry);
        return part;
    };
    owner.journal.clear();

    app().Step();
    EXPECT_THAT(owner.journal, testing::Contains("OnBFixedUpdate"));
    // OnBUpdate is absent because it waits for the enter routine; the other two do not.
    EXPECT_THAT(framePart(), ElementsAre("OnBUpdateEarly", "OnBLateUpdate"));

    app().Step(2);
    EXPECT_TRUE(owner.fsm->currentState()->isOnEnterFinished);
    EXPECT_THAT(owner.journal, testing::Contains("OnBEnter end"));
    owner.journal.clear();
    app().Step();
    // With the routine finished, OnBUpdate joins in and comes first.
    EXPECT_THAT(framePart(), ElementsAre("OnBUpdate", "OnBUpdateEarly", "OnBLateUpdate"));
}

TEST_F(FsmTest, LeavingAStateWhoseEnterRoutineRunsStopsIt) {
    app().SetFrameDeltaTime(0.5f);
    auto& owner = MakeOwner<fsm_test::RoutineOwner>();
    owner.fsm.emplace(owner, Phase::B);

    owner.fsm->TransitionToState(Phase::A);
    // Four frames are 2 s. With the same frame length the routine finishes within three frames
    // when left alone, so the missing end line means that it was stopped.
    app().Step(4);

    EXPECT_THAT(owner.journal, testing::Not(testing::Contains("OnBEnter end")));
    EXPECT_EQ(owner.fsm->runtime()->RunningRoutineCount(), 0u);
}

TEST_F(FsmTest, TwoMachinesOnOneObjectEachHaveTheirRuntime) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    auto& second = owner.gameObject().AddComponent<fsm_test::PlainOwner>();
    // Each machine adds its own runtime to the shared object instead of reusing one that is there,
    // hence two components.
    owner.fsm.emplace(owner, Phase::A);
    second.fsm.emplace(second, Phase::B);

    EXPECT_EQ(owner.gameObject().GetComponents<z_FsmRuntime>().size(), 2u);
    EXPECT_NE(owner.fsm->runtime(), second.fsm->runtime());
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
}

TEST_F(FsmTest, DroppingTheMachineDestroysItsRuntime) {
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    owner.fsm.emplace(owner, Phase::A);
    engine::Ref<z_FsmRuntime> runtime = owner.fsm->runtime();

    // The runtime is a component of the owner's object, which lives on; the machine has to take it
    // away itself, and the Ref is empty after a frame.
    owner.fsm.reset();
    app().Step();

    EXPECT_FALSE(runtime);
}

TEST_F(FsmTest, WithDebugOnTheRuntimePostsTheStateToThePanel) {
    auto& panel = engine::SceneObject::Create("Panel").AddComponent<z_DebugVars>();
    auto& owner = MakeOwner<fsm_test::PlainOwner>();
    owner.fsm.emplace(owner, Phase::B);
    z_FsmRuntime& runtime = *owner.fsm->runtime();
    // Writing the field does not apply the change, so the handler is called by hand. This concerns
    // one runtime, where SetDebug is called on the class.
    runtime._debug = true;
    runtime.OnDebugValueChanged();

    app().Step();

    ASSERT_EQ(panel.items().size(), 1u);
    // The key contains the name of the owner's object.
    EXPECT_EQ(panel.items()[0].first, "Fsm state (Owner)");
    EXPECT_EQ(panel.items()[0].second.value, "B");
    EXPECT_FALSE(panel.items()[0].second.persistant);
}

// Bindings: names, order, access and the errors of construction.
class BaseActions : public fsm_test::Recording {
public:
    // The table is a local static: built on the first call and valid for the rest of the program,
    // so returning a reference is fine.
    static const FsmMethods<BaseActions>& FsmActions() {
        // The name carries the binding: "OnA" picks the state, "Update" the phase, and the rest,
        // such as "Base", lets several actions share one phase. The access value decides what a
        // derived class can inherit.
        static const FsmMethods<BaseActions> table =
            FsmMethods<BaseActions>()
                .Add("OnAUpdateBase", &BaseActions::Base, FsmAccess::Protected)
                .Add("OnAUpdateHidden", &BaseActions::Hidden, FsmAccess::Private)
                .Add("OnAEnter", &BaseActions::BaseEnter, FsmAccess::Public);
        return table;
    }
    FSM_TEST_ACTION(Base)
    FSM_TEST_ACTION(Hidden)
    FSM_TEST_ACTION(BaseEnter)
};

class DerivedActions : public BaseActions {
public:
    static const FsmMethods<DerivedActions>& FsmActions() {
        // Own entries are added before the inherited ones, and the run order follows. Both tables
        // contain "OnAEnter", and the derived one takes its place, so BaseEnter does not run.
        static const FsmMethods<DerivedActions> table = FsmMethods<DerivedActions>()
                                                            .Add("OnAUpdateOwn", &DerivedActions::Own)
                                                            .Add("OnAEnter", &DerivedActions::OwnEnter)
                                                            .Inherit(BaseActions::FsmActions());
        return table;
    }
    FSM_TEST_ACTION(Own)
    FSM_TEST_ACTION(OwnEnter)
};

TEST_F(FsmTest, OwnOperationsComeBeforeInheritedOnesAndBasePrivatesAreNotFound) {
    auto& owner = MakeOwner<DerivedActions>();
    owner.fsm.emplace(owner, Phase::A);
    app().Step();
    // Hidden is missing because it is marked Private in the base table; Base is Protected and
    // comes through, after Own.
    EXPECT_THAT(owner.journal, ElementsAre("OwnEnter", "Own", "Base"));
}

class Ambiguous : public fsm_test::Recording {
public:
    // Binds two operations to one name with nothing to choose between them, so a machine cannot be
    // built for this owner.
    static const FsmMethods<Ambiguous>& FsmActions() {
        static const FsmMethods<Ambiguous> table =
            FsmMethods<Ambiguous>().Add("OnBEnter", &Ambiguous::One).Add("OnBEnter", &Ambiguous::Two);
        return table;
    }
    FSM_TEST_ACTION(One)
    FSM_TEST_ACTION(Two)
};

class RoutineUpdate : public fsm_test::Recording {
public:
    static const FsmMethods<RoutineUpdate>& FsmActions() {
        static const FsmMethods<RoutineUpdate> table =
            FsmMethods<RoutineUpdate>().Add("OnCUpdate", &RoutineUpdate::Step);
        return table;
    }
    // The co_return makes this a coroutine. An enter action may be one, but a per-frame update may
    // not, and construction fails.
    engine::Routine Step() { co_return; }
};

// Both names have the value 0, so a state stored by value could not tell First from Alias.
#define SHARED_VALUES(X) X(First, 0) X(Alias, 0)
DRIFTWOOD_ENUM(SharedValue, int32_t, SHARED_VALUES)

struct SharedOwner : engine::Behaviour {};

TEST_F(FsmTest, ConstructionFailsOnAmbiguousNamesRoutinesPerFrameAndRepeatedValues) {
    auto& ambiguous = MakeOwner<Ambiguous>();
    EXPECT_THROW(ambiguous.fsm.emplace(ambiguous), std::logic_error);
    auto& routine = MakeOwner<RoutineUpdate>();
    EXPECT_THROW(routine.fsm.emplace(routine), std::logic_error);
    auto& shared = MakeOwner<SharedOwner>();
    // Built as a temporary, since the exception is expected from the constructor and there is no
    // object to keep.
    EXPECT_THROW(z_Fsm<SharedValue>{shared}, std::logic_error);
}

}  // namespace
