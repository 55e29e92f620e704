#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace driftwood_backend {

// Counts events per key (a client address) over a sliding window. Safe from several threads.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(size_t limit, Clock::duration window) : limit_(limit), window_(window) {}

    // Whether the key is still under its limit.
    bool Allows(const std::string& key);
    void Count(const std::string& key);

private:
    void Forget(std::deque<Clock::time_point>& events, Clock::time_point now) const;

    size_t limit_;
    Clock::duration window_;
    std::mutex mutex_;
    std::map<std::string, std::deque<Clock::time_point>> events_;
};

}  // namespace driftwood_backend
