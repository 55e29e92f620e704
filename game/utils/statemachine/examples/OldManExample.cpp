/*
 * Gives the old man of the examples his behaviour: each function logs a line, and the update
 * functions poll the keyboard to choose the next state. Walk and Run functions receive the machine
 * as an argument, so different owner classes can forward to the same code. Run has no exit
 * function, so leaving it runs no action of its own.
 */
#include "game/utils/statemachine/examples/OldManExample.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/tasks/Waits.hpp"

namespace old_man_example {

namespace {

bool UpHeld() {
    return engine::Input::GetKey(engine::KeyCode::UpArrow);
}

bool ShiftHeld() {
    return engine::Input::GetKey(engine::KeyCode::LeftShift);
}

}  // namespace

// On the starting entry the owner's fsm.emplace is still constructing the machine, so this must
// not need that member.
void IdleEnter() {
    engine::LogInfo("Let's stay adn relax");
}

void IdleUpdate(Fsm& fsm) {
    engine::LogInfo("I stay and wait when you hold up arrow");
    if (UpHeld()) fsm.TransitionToState(State::Walk);
}

void IdleExit() {
    engine::LogInfo("It was a nice to stay, but I need to walk");
}

void WalkEnter(const Fsm& fsm) {
    // The machine records the state it left before it calls this. The last branch is reached when
    // Walk is entered from Walk.
    if (fsm.prevStateId() == State::Run)
        engine::LogInfo("Enough running! I'm starting walking now");
    else if (fsm.prevStateId() == State::Idle)
        engine::LogInfo("Let's stop staying! I'm starting walking now");
    else
        engine::LogError("State? " + engine::EnumName(fsm.prevStateId()));
}

void WalkUpdate(Fsm& fsm) {
    engine::LogInfo("I'm walking");
    // Tested first, so letting go of the arrow wins over pressing shift in the same frame.
    if (!UpHeld())
        fsm.TransitionToState(State::Idle);
    else if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift))
        fsm.TransitionToState(State::Run);
}

void WalkExit(const Fsm& fsm) {
    if (fsm.nexStateId() == State::Run)
        engine::LogInfo("Great! Let's run!");
    else if (fsm.nexStateId() == State::Idle)
        engine::LogInfo("I'm tired to walk, let's stay some time");
}

engine::Routine RunEnter(Fsm& fsm) {
    engine::LogInfo("I'm starting running, hold shift");
    // RunUpdate is held back during this wait, so a shift released at 0.5 s and left up is noticed
    // only at 2 s.
    co_await engine::WaitForSeconds(2.0f);
    if (!ShiftHeld()) fsm.TransitionToState(State::Walk);
}

void RunUpdate(Fsm& fsm) {
    engine::LogInfo("I'm running!!!");
    if (!ShiftHeld()) fsm.TransitionToState(State::Walk);
}

}  // namespace old_man_example
