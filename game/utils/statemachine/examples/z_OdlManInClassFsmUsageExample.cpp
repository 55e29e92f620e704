/*
 * Builds the name table through which the machine finds its owner's actions.
 */
#include "game/utils/statemachine/examples/z_OdlManInClassFsmUsageExample.hpp"

using InClassOldMan = z_OdlManInClassFsmUsageExample;

// The table is built on the first call and shared by all instances, so it holds member pointers,
// not bound objects. Names are matched as text: state Walk looks for "OnWalkEnter", and a misspelt
// entry raises no error but leaves that action out. Run has no "OnRunExit" entry, which simply
// counts as an exit that finishes at once.
const FsmMethods<InClassOldMan>& InClassOldMan::FsmActions() {
    static const FsmMethods<InClassOldMan> table = FsmMethods<InClassOldMan>()
                                                       .Add("OnIdleEnter", &InClassOldMan::OnIdleEnter)
                                                       .Add("OnIdleUpdate", &InClassOldMan::OnIdleUpdate)
                                                       .Add("OnIdleExit", &InClassOldMan::OnIdleExit)
                                                       .Add("OnWalkEnter", &InClassOldMan::OnWalkEnter)
                                                       .Add("OnWalkUpdate", &InClassOldMan::OnWalkUpdate)
                                                       .Add("OnWalkExit", &InClassOldMan::OnWalkExit)
                                                       .Add("OnRunEnter", &InClassOldMan::OnRunEnter)
                                                       .Add("OnRunUpdate", &InClassOldMan::OnRunUpdate);
    return table;
}
