#include "game/utils/statemachine/examples/z_OdlManInClassFsmUsageExample.hpp"

using Self = z_OdlManInClassFsmUsageExample;

const FsmMethods<Self>& Self::FsmActions() {
    static const FsmMethods<Self> table = FsmMethods<Self>()
                                              .Add("OnIdleEnter", &Self::OnIdleEnter)
                                              .Add("OnIdleUpdate", &Self::OnIdleUpdate)
                                              .Add("OnIdleExit", &Self::OnIdleExit)
                                              .Add("OnWalkEnter", &Self::OnWalkEnter)
                                              .Add("OnWalkUpdate", &Self::OnWalkUpdate)
                                              .Add("OnWalkExit", &Self::OnWalkExit)
                                              .Add("OnRunEnter", &Self::OnRunEnter)
                                              .Add("OnRunUpdate", &Self::OnRunUpdate);
    return table;
}
