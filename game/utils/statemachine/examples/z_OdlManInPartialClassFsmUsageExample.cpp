/*
 * Joins the per-state action lists into one table, built once for the class.
 */
#include "game/utils/statemachine/examples/z_OdlManInPartialClassFsmUsageExample.hpp"

using PartialClassOldMan = z_OdlManInPartialClassFsmUsageExample;

const FsmMethods<PartialClassOldMan>& PartialClassOldMan::FsmActions() {
    // The lambda fills a local table so that the shared one can stay const; a state whose Add call
    // is left out gets no actions.
    static const FsmMethods<PartialClassOldMan> table = [] {
        FsmMethods<PartialClassOldMan> actions;
        AddIdleActions(actions);
        AddWalkActions(actions);
        AddRunActions(actions);
        return actions;
    }();
    return table;
}
