#pragma once

#include <memory>
#include <string>
#include <vector>

class AICharacter;

namespace Torvane::AI {

// One step an animal runs on every think step of a state.
class AI_Action {
public:
    virtual ~AI_Action() = default;
    virtual void Act(AICharacter& character) const = 0;
};

// A question about an animal and its surroundings; it may prepare the next state.
class AI_Decision {
public:
    virtual ~AI_Decision() = default;
    virtual bool Decide(AICharacter& character) const = 0;
};

class AI_State;

// The decision's answer picks the next state; the graph's marker state means staying.
struct AI_Transition {
    bool active = true;
    std::shared_ptr<const AI_Decision> decision;
    const AI_State* trueState = nullptr;
    const AI_State* falseState = nullptr;
};

// A state of an animal's graph: its actions, then its transitions, on every think step.
class AI_State {
public:
    explicit AI_State(std::string stateName) : name(std::move(stateName)) {}

    std::string name;
    std::vector<std::shared_ptr<const AI_Action>> actions;
    std::vector<AI_Transition> transitions;

    void UpdateState(AICharacter& character) const;
    void DoActions(AICharacter& character) const;
    // In order, skipping inactive ones, until one changes the state.
    void CheckTransitions(AICharacter& character) const;
};

// The states of one kind of animal, owned together so that transitions may point at each other;
// `remainInState` is the marker state.
class AIStateGraph {
public:
    AIStateGraph();

    AI_State& Add(std::string name);
    // The state of that name; null when there is none.
    const AI_State* Find(const std::string& name) const;
    const AI_State* remainInState() const { return states_.front().get(); }
    // The state animals of this graph start in: the first one added after the marker.
    const AI_State* initialState() const { return states_.size() > 1 ? states_[1].get() : nullptr; }

private:
    std::vector<std::unique_ptr<AI_State>> states_;
};

}  // namespace Torvane::AI
