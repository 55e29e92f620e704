#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Lets through at most `burst` warnings per source (a peer, an address) in each `intervalMs`; the
// first one let through after a quiet spell tells how many were held back.
class WarningThrottle {
public:
    WarningThrottle(uint32_t intervalMs, uint32_t burst) : intervalMs_(intervalMs), burst_(burst) {}

    // The line to log for `message`, or nullopt when it is held back.
    std::optional<std::string> Admit(const std::string& source, const std::string& message, uint32_t nowMs);
    void Forget(const std::string& source) { sources_.erase(source); }

private:
    struct Window {
        uint32_t startMs = 0;
        uint32_t admitted = 0;
        uint64_t suppressed = 0;
    };
    uint32_t intervalMs_;
    uint32_t burst_;
    std::map<std::string, Window> sources_;
};

}  // namespace engine
