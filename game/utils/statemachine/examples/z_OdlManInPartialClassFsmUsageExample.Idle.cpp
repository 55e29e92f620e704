#include "game/utils/statemachine/examples/z_OdlManInPartialClassFsmUsageExample.hpp"

using Self = z_OdlManInPartialClassFsmUsageExample;

void Self::AddIdleActions(FsmMethods<Self>& table) {
    table.Add("OnIdleEnter", &Self::OnIdleEnter)
        .Add("OnIdleUpdate", &Self::OnIdleUpdate)
        .Add("OnIdleExit", &Self::OnIdleExit);
}

void Self::OnIdleEnter() {
    old_man_example::IdleEnter();
}

void Self::OnIdleUpdate() {
    old_man_example::IdleUpdate(*fsm);
}

void Self::OnIdleExit() {
    old_man_example::IdleExit();
}
