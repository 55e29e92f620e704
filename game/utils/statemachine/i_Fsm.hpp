#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"

// What a state machine's runtime component and its listeners see of it.
class i_Fsm {
public:
    // (previous state name, new state name)
    using StateChanged = engine::Event<const std::string&, const std::string&>;

    virtual ~i_Fsm() = default;

    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    virtual void LateUpdate() {}
    // None before the first transition.
    virtual std::optional<std::string> GetCurrentStateName() const = 0;
    virtual bool HasState(std::string_view name) const = 0;
    virtual StateChanged::Id AddOnChangedCallback(StateChanged::Handler callback) = 0;
    virtual void RemoveOnChangedCallback(StateChanged::Id callback) = 0;
};
