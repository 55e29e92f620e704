#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/utils/statemachine/z_Fsm.hpp"

// What the old-man examples share: their states and what each state does.
namespace old_man_example {

#define OLD_MAN_STATES(X) X(Idle, 0) X(Walk, 1) X(Run, 2)
DRIFTWOOD_ENUM(State, int32_t, OLD_MAN_STATES)
#undef OLD_MAN_STATES

using Fsm = z_Fsm<State>;

void IdleEnter();
// Walks while the up arrow is held.
void IdleUpdate(Fsm& fsm);
void IdleExit();
void WalkEnter(const Fsm& fsm);
// Stays without the up arrow, runs when shift goes down.
void WalkUpdate(Fsm& fsm);
void WalkExit(const Fsm& fsm);
// After two seconds walks again unless shift is held.
engine::Routine RunEnter(Fsm& fsm);
void RunUpdate(Fsm& fsm);

}  // namespace old_man_example
