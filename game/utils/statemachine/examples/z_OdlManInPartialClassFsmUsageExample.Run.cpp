/*
 * Holds the Run actions of the owner and their table entries, with no exit action.
 */
#include "game/utils/statemachine/examples/z_OdlManInPartialClassFsmUsageExample.hpp"

using PartialClassOldMan = z_OdlManInPartialClassFsmUsageExample;

void PartialClassOldMan::AddRunActions(FsmMethods<PartialClassOldMan>& table) {
    table.Add("OnRunEnter", &PartialClassOldMan::OnRunEnter)
        .Add("OnRunUpdate", &PartialClassOldMan::OnRunUpdate);
}

// Only hands the routine back; the state handler starts it on the machine's runtime.
engine::Routine PartialClassOldMan::OnRunEnter() {
    return old_man_example::RunEnter(*fsm);
}

void PartialClassOldMan::OnRunUpdate() {
    old_man_example::RunUpdate(*fsm);
}
