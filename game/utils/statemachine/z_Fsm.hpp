#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/statemachine/FsmMethods.hpp"
#include "game/utils/statemachine/i_Fsm.hpp"
#include "game/utils/statemachine/z_BaseFsmState.hpp"
#include "game/utils/statemachine/z_FsmRuntime.hpp"
#include "game/utils/statemachine/z_FsmStateHandler.hpp"

// A finite-state machine over the named enumeration T. Each state's actions are operations found
// by name, on the owner ("On" + state + "Enter", ...) or on one state object per state ("OnEnter",
// ...). The machine adds a z_FsmRuntime to its owner's object, which drives it every frame.
template <engine::NamedEnum T>
class z_Fsm final : public i_Fsm {
public:
    using Handler = z_FsmStateHandler<T>;

    // Every value of T is a state; the owner's operations are its actions. No state is entered.
    template <class Owner>
    explicit z_Fsm(Owner& owner) {
        Build(owner, [&] { FindStateHandlersInComponent(owner); });
    }
    template <class Owner>
    z_Fsm(Owner& owner, T initialState) : z_Fsm(owner) {
        TransitionToState(initialState);
    }
    // Only the values in `stateObjects` are states; their objects' operations are the actions.
    template <class Owner>
    z_Fsm(Owner& owner, T initialState, z_FsmStates<T> stateObjects)
        : stateObjects_(std::move(stateObjects)) {
        Build(owner, [&] {
            FindStateHandlersInClasses();
            TransitionToState(initialState);
        });
    }

    z_Fsm(const z_Fsm&) = delete;
    z_Fsm& operator=(const z_Fsm&) = delete;

    // Stops the runtime's routines and destroys the runtime.
    ~z_Fsm() override { DropRuntime(); }

    // Leaves the current state and enters `target`. Throws std::out_of_range, changing nothing,
    // when `target` is no state of this machine.
    void TransitionToState(T target) {
        if (doNotAllowToEnterSameState && currentState_ && currentState_->id == target) {
            engine::LogWarning("Abort transition to same state " + engine::EnumName(target) +
                               " - possible logical error");
            return;
        }
        if (z_FsmRuntime::debug())
            engine::LogInfo("Change state from " +
                            (currentState_ ? currentState_->ToString() : std::string()) + " to " +
                            engine::EnumName(target));
        const auto next = states_.find(target);
        if (next == states_.end())
            throw std::out_of_range("The state " + engine::EnumName(target) +
                                    " is not a state of this machine");
        Handler* old = currentState_;
        nexStateId_ = target;
        if (old) {
            old->OnExit();
            prevStateId_ = old->id;
        }
        currentState_ = &next->second;
        currentState_->OnEnter();
        if (!onStateChanged_.Empty())
            onStateChanged_.Raise(old ? old->ToString() : std::string(), currentState_->ToString());
    }

    // False before the first transition.
    bool IsState(T state) const { return currentState_ && currentState_->id == state; }

    void Update() override {
        if (currentState_) currentState_->OnUpdate();
    }
    void FixedUpdate() override {
        if (currentState_) currentState_->OnFixedUpdate();
    }
    void LateUpdate() override {
        if (currentState_) currentState_->OnLateUpdate();
    }
    std::optional<std::string> GetCurrentStateName() const override {
        if (!currentState_) return std::nullopt;
        return currentState_->ToString();
    }
    bool HasState(std::string_view name) const override {
        return std::any_of(states_.begin(), states_.end(),
                           [&](const auto& entry) { return entry.second.ToString() == name; });
    }
    StateChanged::Id AddOnChangedCallback(StateChanged::Handler callback) override {
        return onStateChanged_.Subscribe(std::move(callback));
    }
    void RemoveOnChangedCallback(StateChanged::Id callback) override {
        onStateChanged_.Unsubscribe(callback);
    }

    z_FsmRuntime* runtime() const { return runtime_.get(); }
    // Null before the first transition.
    const Handler* currentState() const { return currentState_; }
    // The state left by the latest transition that left one.
    T prevStateId() const { return prevStateId_; }
    // The target of the latest transition, set before the old state's exit runs.
    T nexStateId() const { return nexStateId_; }
    const std::map<T, Handler>& states() const { return states_; }

    bool doNotAllowToEnterSameState = false;

private:
    // Adds the runtime, then binds; a failed binding takes the runtime away again.
    template <class Owner, class Bind>
    void Build(Owner& owner, Bind&& bind) {
        static_assert(std::is_base_of_v<engine::Component, Owner>, "a state machine's owner is a component");
        runtime_ = &owner.gameObject().template AddComponent<z_FsmRuntime>();
        runtime_->Init(this);
        try {
            bind();
        } catch (...) {
            DropRuntime();
            throw;
        }
    }

    void DropRuntime() {
        if (!runtime_) return;
        runtime_->StopAllRoutines();
        runtime_->Init(nullptr);
        engine::Destroy(*runtime_);
    }

    template <class Owner>
    void FindStateHandlersInComponent(Owner& owner) {
        const std::vector<FsmBoundMethod> methods = BindFsmMethods(owner);
        const auto entries = engine::EnumEntries<T>();
        auto values = std::vector(entries.begin(), entries.end());
        std::stable_sort(values.begin(), values.end(),
                         [](const auto& a, const auto& b) { return Unsigned(a.value) < Unsigned(b.value); });
        for (const auto& entry : values) {
            Handler& handler = AddHandler(entry.value, std::string(entry.name));
            handler.BindActions(methods, "On" + std::string(entry.name));
        }
    }

    void FindStateHandlersInClasses() {
        for (const auto& entry : stateObjects_.entries()) {
            entry.object->fsm = this;
            Handler& handler = AddHandler(entry.state, engine::EnumName(entry.state));
            handler.BindActions(entry.methods, "On");
        }
    }

    // Throws std::logic_error when the value already is a state.
    Handler& AddHandler(T state, std::string name) {
        const auto [added, isNew] = states_.try_emplace(state, state, name, *runtime_);
        if (!isNew) throw std::logic_error("The state " + name + " repeats the value of another state");
        return added->second;
    }

    static auto Unsigned(T value) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
    }

    engine::Ref<z_FsmRuntime> runtime_;
    z_FsmStates<T> stateObjects_;
    std::map<T, Handler> states_;
    Handler* currentState_ = nullptr;
    StateChanged onStateChanged_;
    T prevStateId_{};
    T nexStateId_{};
};
