/*
 * Builds the tables that pair action names with owner methods, one table for PlainOwner and one
 * for RoutineOwner. Each table is a function-local static, built on the first call and then shared
 * by every owner of that type, so it holds member pointers and no per-instance state. Nearly all
 * of the methods journal the same name they are listed under, which lets a test compare the
 * journal with these strings.
 */
#include "tests/game/utils/statemachine/FsmTestOwners.hpp"

namespace fsm_test {

const FsmMethods<PlainOwner>& PlainOwner::FsmActions() {
    static const FsmMethods<PlainOwner> table = FsmMethods<PlainOwner>()
                                                    .Add("OnAEnter", &PlainOwner::OnAEnter)
                                                    .Add("OnAExit", &PlainOwner::OnAExit)
                                                    .Add("OnAUpdate", &PlainOwner::OnAUpdate)
                                                    .Add("OnAUpdateSecond", &PlainOwner::OnAUpdateSecond)
                                                    .Add("OnAFixedUpdate", &PlainOwner::OnAFixedUpdate)
                                                    .Add("OnALateUpdate", &PlainOwner::OnALateUpdate)
                                                    .Add("OnBEnter", &PlainOwner::OnBEnter)
                                                    .Add("OnBExit", &PlainOwner::OnBExit)
                                                    .Add("OnBUpdate", &PlainOwner::OnBUpdate);
    return table;
}

// OnBEnter is the one entry that returns an engine::Routine instead of void. FsmAccess::Private is
// spelled out only where a marker follows, since the marker comes after it in the argument list.
const FsmMethods<RoutineOwner>& RoutineOwner::FsmActions() {
    static const FsmMethods<RoutineOwner> table =
        FsmMethods<RoutineOwner>()
            .Add("OnAEnter", &RoutineOwner::OnAEnter)
            .Add("OnAExit", &RoutineOwner::OnAExit)
            .Add("OnAUpdate", &RoutineOwner::OnAUpdate, FsmAccess::Private,
                 FsmActionMarkers::ExecuteEverySeconds(1.0f))
            .Add("OnBEnter", &RoutineOwner::OnBEnter)
            .Add("OnBUpdate", &RoutineOwner::OnBUpdate)
            .Add("OnBUpdateEarly", &RoutineOwner::OnBUpdateEarly, FsmAccess::Private,
                 FsmActionMarkers::DoNotWaitOnEnterFinished())
            .Add("OnBFixedUpdate", &RoutineOwner::OnBFixedUpdate)
            .Add("OnBLateUpdate", &RoutineOwner::OnBLateUpdate)
            .Add("OnBExit", &RoutineOwner::OnBExit);
    return table;
}

}  // namespace fsm_test
