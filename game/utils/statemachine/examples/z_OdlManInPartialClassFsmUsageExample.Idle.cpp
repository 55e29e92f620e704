/*
 * Holds the Idle actions of the owner and their table entries; each action forwards to the shared
 * old-man function.
 */
#include "game/utils/statemachine/examples/z_OdlManInPartialClassFsmUsageExample.hpp"

using PartialClassOldMan = z_OdlManInPartialClassFsmUsageExample;

// Being a member, it may take the address of the private operations. An operation not listed here
// is never bound.
void PartialClassOldMan::AddIdleActions(FsmMethods<PartialClassOldMan>& table) {
    table.Add("OnIdleEnter", &PartialClassOldMan::OnIdleEnter)
        .Add("OnIdleUpdate", &PartialClassOldMan::OnIdleUpdate)
        .Add("OnIdleExit", &PartialClassOldMan::OnIdleExit);
}

void PartialClassOldMan::OnIdleEnter() {
    old_man_example::IdleEnter();
}

void PartialClassOldMan::OnIdleUpdate() {
    old_man_example::IdleUpdate(*fsm);
}

void PartialClassOldMan::OnIdleExit() {
    old_man_example::IdleExit();
}
