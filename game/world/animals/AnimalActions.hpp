#pragma once

#include "game/world/animals/AIState.hpp"

// The steps of the boar's and deer's state graphs.

#define DRIFTWOOD_AI_ACTION(Name)                        \
    class Name final : public Torvane::AI::AI_Action {   \
    public:                                              \
        void Act(AICharacter& character) const override; \
    }

// Turns on the spot until facing the target, then becomes angry once.
DRIFTWOOD_AI_ACTION(CabanDoAngry);
// Leaves the angry pose and resets the attack animation values.
DRIFTWOOD_AI_ACTION(CalmIfNeed);
// Without a goal, picks a reachable random point within 50 units and runs there.
DRIFTWOOD_AI_ACTION(RunToRandomPos);

namespace Torvane::AI::Actions {

DRIFTWOOD_AI_ACTION(StopRotateAnim);
// Walks to the goal, on the mesh.
DRIFTWOOD_AI_ACTION(CabanMove);
DRIFTWOOD_AI_ACTION(CabanChaseTarget);

// Bites everything in reach once more than `attackRate` seconds have passed.
class CabanDoAttack final : public Torvane::AI::AI_Action {
public:
    void Act(AICharacter& character) const override;
    static void Fire(AICharacter& character);
};

DRIFTWOOD_AI_ACTION(CabanPrepareSecondaryAttack);
// Runs far beyond the target and hits whatever is in reach on every step.
DRIFTWOOD_AI_ACTION(CabanRunSecondaryAttack);
DRIFTWOOD_AI_ACTION(CabanCooldown);

}  // namespace Torvane::AI::Actions

#undef DRIFTWOOD_AI_ACTION
