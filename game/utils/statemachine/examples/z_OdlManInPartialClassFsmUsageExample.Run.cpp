#include "game/utils/statemachine/examples/z_OdlManInPartialClassFsmUsageExample.hpp"

using Self = z_OdlManInPartialClassFsmUsageExample;

void Self::AddRunActions(FsmMethods<Self>& table) {
    table.Add("OnRunEnter", &Self::OnRunEnter).Add("OnRunUpdate", &Self::OnRunUpdate);
}

engine::Routine Self::OnRunEnter() {
    return old_man_example::RunEnter(*fsm);
}

void Self::OnRunUpdate() {
    old_man_example::RunUpdate(*fsm);
}
