/*
 * Runs one think step of an animal's state, actions first and then transitions, so that decisions
 * judge what the actions have just done, and builds the graph that owns the states.
 */
#include "game/world/animals/AIState.hpp"

#include "game/world/animals/AICharacter.hpp"

namespace Torvane::AI {

void AI_State::UpdateState(AICharacter& character) const {
    DoActions(character);
    CheckTransitions(character);
}

void AI_State::DoActions(AICharacter& character) const {
    for (const auto& action : actions)
        if (action) action->Act(character);
}

void AI_State::CheckTransitions(AICharacter& character) const {
    for (const AI_Transition& transition : transitions) {
        if (!transition.active || !transition.decision) continue;
        const bool answer = transition.decision->Decide(character);
        bool changed = false;
        character.TransitionToState(answer ? transition.trueState : transition.falseState, changed);
        // The remaining transitions belong to a state already left, and their decisions could
        // still alter the animal.
        if (changed) return;
    }
}

AIStateGraph::AIStateGraph() {
    // The marker must stay the first entry: remainInState() takes the front and initialState() the
    // one after it.
    states_.push_back(std::make_unique<AI_State>("RemainInState"));
}

AI_State& AIStateGraph::Add(std::string name) {
    states_.push_back(std::make_unique<AI_State>(std::move(name)));
    // The reference survives later additions, because each state has its own heap allocation.
    return *states_.back();
}

const AI_State* AIStateGraph::Find(const std::string& name) const {
    for (const auto& state : states_)
        if (state->name == name) return state.get();
    return nullptr;
}

}  // namespace Torvane::AI
