#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Enum.hpp"
#include "game/utils/statemachine/FsmMethods.hpp"

template <engine::NamedEnum T>
class z_Fsm;

// Base of a state object: its operations "OnEnter", "OnExit", "OnUpdate...", "OnFixedUpdate" and
// "OnLateUpdate", published through its class's FsmActions table, are the state's actions.
template <class T>
class z_BaseFsmState {
public:
    virtual ~z_BaseFsmState() = default;

    // Set by the machine that binds this object.
    z_Fsm<T>* fsm = nullptr;
};

// The state objects of a machine in the order they were added, each with its bound operations.
template <class T>
class z_FsmStates {
public:
    struct Entry {
        T state;
        std::shared_ptr<z_BaseFsmState<T>> object;
        std::vector<FsmBoundMethod> methods;
    };

    template <class State>
    z_FsmStates& Add(T state, std::shared_ptr<State> object) {
        static_assert(std::is_base_of_v<z_BaseFsmState<T>, State>);
        std::vector<FsmBoundMethod> methods = BindFsmMethods(*object);
        entries_.push_back(Entry{state, std::move(object), std::move(methods)});
        return *this;
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};
