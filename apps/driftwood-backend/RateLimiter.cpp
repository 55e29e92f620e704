/*
 * Stores the times of each key's counted events, oldest first, and compares those still inside the
 * window with the limit. Allows only asks; an event uses up the limit when the caller reports it
 * through Count.
 */
#include "RateLimiter.hpp"

namespace driftwood_backend {

void RateLimiter::Forget(std::deque<Clock::time_point>& events, Clock::time_point now) const {
    while (!events.empty() && now - events.front() >= window_) events.pop_front();
}

bool RateLimiter::Allows(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const auto found = events_.find(key);
    if (found == events_.end()) return true;
    Forget(found->second, Clock::now());
    if (found->second.empty()) {
        // Removes the emptied entry so that the key takes no room until its next event.
        events_.erase(found);
        return true;
    }
    return found->second.size() < limit_;
}

void RateLimiter::Count(const std::string& key) {
    const std::lock_guard lock(mutex_);
    std::deque<Clock::time_point>& events = events_[key];
    const Clock::time_point now = Clock::now();
    Forget(events, now);
    events.push_back(now);
}

}  // namespace driftwood_backend
