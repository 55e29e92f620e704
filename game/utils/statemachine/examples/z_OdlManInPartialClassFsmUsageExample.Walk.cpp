/*
 * Holds the Walk actions of the owner and their table entries.
 */
#include "game/utils/statemachine/examples/z_OdlManInPartialClassFsmUsageExample.hpp"

using PartialClassOldMan = z_OdlManInPartialClassFsmUsageExample;

void PartialClassOldMan::AddWalkActions(FsmMethods<PartialClassOldMan>& table) {
    table.Add("OnWalkEnter", &PartialClassOldMan::OnWalkEnter)
        .Add("OnWalkUpdate", &PartialClassOldMan::OnWalkUpdate)
        .Add("OnWalkExit", &PartialClassOldMan::OnWalkExit);
}

// Dereferences fsm, which is still empty while the machine is being constructed, so Walk cannot
// serve as the initial state here.
void PartialClassOldMan::OnWalkEnter() {
    old_man_example::WalkEnter(*fsm);
}

void PartialClassOldMan::OnWalkUpdate() {
    old_man_example::WalkUpdate(*fsm);
}

void PartialClassOldMan::OnWalkExit() {
    old_man_example::WalkExit(*fsm);
}
