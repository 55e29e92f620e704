#include "game/utils/statemachine/examples/z_OdlManInPartialClassFsmUsageExample.hpp"

using Self = z_OdlManInPartialClassFsmUsageExample;

void Self::AddWalkActions(FsmMethods<Self>& table) {
    table.Add("OnWalkEnter", &Self::OnWalkEnter)
        .Add("OnWalkUpdate", &Self::OnWalkUpdate)
        .Add("OnWalkExit", &Self::OnWalkExit);
}

void Self::OnWalkEnter() {
    old_man_example::WalkEnter(*fsm);
}

void Self::OnWalkUpdate() {
    old_man_example::WalkUpdate(*fsm);
}

void Self::OnWalkExit() {
    old_man_example::WalkExit(*fsm);
}
