#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {

// Runs the reaction bound to each signal name when a timeline's signal reaches its object.
class SignalReceiver : public Behaviour {
public:
    void AddReaction(std::string signalName, std::function<void()> reaction);
    void RemoveReaction(std::string_view signalName);
    // Whether a reaction ran; a disabled receiver and an unbound name run none.
    bool Receive(std::string_view signalName);

private:
    std::map<std::string, std::function<void()>, std::less<>> reactions_;
};

}  // namespace engine
