/*
 * Keeps one reaction per signal name and runs it when that name is received.
 */
#include "engine/timeline/SignalReceiver.hpp"

namespace engine {

void SignalReceiver::AddReaction(std::string signalName, std::function<void()> reaction) {
    // Assigning through operator[] makes a second reaction for the same name replace the first.
    reactions_[std::move(signalName)] = std::move(reaction);
}

void SignalReceiver::RemoveReaction(std::string_view signalName) {
    if (const auto it = reactions_.find(signalName); it != reactions_.end()) reactions_.erase(it);
}

bool SignalReceiver::Receive(std::string_view signalName) {
    if (!isActiveAndEnabled()) return false;
    const auto it = reactions_.find(signalName);
    // A name bound to an empty function counts as unbound, since calling it would throw.
    if (it == reactions_.end() || !it->second) return false;
    // Copy: the reaction may replace itself.
    const std::function<void()> reaction = it->second;
    reaction();
    return true;
}

}  // namespace engine
