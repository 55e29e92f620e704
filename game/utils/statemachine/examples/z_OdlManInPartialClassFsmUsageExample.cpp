#include "game/utils/statemachine/examples/z_OdlManInPartialClassFsmUsageExample.hpp"

using Self = z_OdlManInPartialClassFsmUsageExample;

const FsmMethods<Self>& Self::FsmActions() {
    static const FsmMethods<Self> table = [] {
        FsmMethods<Self> actions;
        AddIdleActions(actions);
        AddWalkActions(actions);
        AddRunActions(actions);
        return actions;
    }();
    return table;
}
