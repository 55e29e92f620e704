#pragma once

#include "game/world/animals/AIState.hpp"

// The questions of the boar's and deer's state graphs. Most carry the boar's name yet work on
// any kind; only a boar takes its attacker as chase target.

#define DRIFTWOOD_AI_DECISION(Name)                         \
    class Name final : public Torvane::AI::AI_Decision {    \
    public:                                                 \
        bool Decide(AICharacter& character) const override; \
    }

// A hit arrived (the flag is consumed).
DRIFTWOOD_AI_DECISION(AnimalTakeDamage);
// An enemy is seen, or else heard; it becomes the chase target.
DRIFTWOOD_AI_DECISION(CabanSeeOrHearEnemy);
// Angry for at least 2 s with a live target; the charge flag and rest timer are cleared.
DRIFTWOOD_AI_DECISION(CabanAngryIsOver);
// No charge under way and a live target within the charge band.
DRIFTWOOD_AI_DECISION(CabanCanSecondaryAttack);
// No target, or on the mesh with the target outside the charge band.
DRIFTWOOD_AI_DECISION(CabanCanBreakSecondaryAttack);
// A live target beyond biting range, on the mesh.
DRIFTWOOD_AI_DECISION(CabanChaseOutOfRangeAttack);
// No target, or the target at least the chase range away.
DRIFTWOOD_AI_DECISION(CabanChaseTargetFarAway);
// The idle time is up; a new idle time and a wander goal are picked.
DRIFTWOOD_AI_DECISION(ChangePositionDecision);

namespace Torvane::AI::Decisions {

// No live target, or reached on the mesh (the goal is reset and the agent stopped).
DRIFTWOOD_AI_DECISION(CabanChaseComplete);
DRIFTWOOD_AI_DECISION(CabanLostChase);
DRIFTWOOD_AI_DECISION(CabanCooldownIsOver);
// A charge has ever hit; the rest timer restarts.
DRIFTWOOD_AI_DECISION(CabanHitRunSuccesfull);
DRIFTWOOD_AI_DECISION(CabanTimePrepareSecondaryAttackIsUp);
// On the mesh with the goal within the stopping distance (the goal is reset and the agent stopped).
DRIFTWOOD_AI_DECISION(CabanMovementComplete);
// The animal is dead; the first time, it dies.
DRIFTWOOD_AI_DECISION(IsDead);

}  // namespace Torvane::AI::Decisions

#undef DRIFTWOOD_AI_DECISION
