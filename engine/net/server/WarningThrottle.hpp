#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// Lets through at most `burst` lines of one kind per source (a peer, an address) in each
// `intervalMs`; the first one let through after a quiet spell tells how many were held back. A
// line's kind is its text before the first colon, with its numbers left out, so the lines about
// one peer's bad messages count together while other kinds of trouble still show.
class WarningThrottle {
public:
    WarningThrottle(uint32_t intervalMs, uint32_t burst) : intervalMs_(intervalMs), burst_(burst) {}

    // The line to log for `message`, or nullopt when it is held back.
    std::optional<std::string> Admit(const std::string& source, const std::string& message, uint32_t nowMs);
    // Forgets the source and gives how many of its lines were held back and never reported.
    uint64_t Forget(const std::string& source);

    static std::string KindOf(const std::string& message);

private:
    struct Window {
        uint32_t startMs = 0;
        uint32_t admitted = 0;
        uint64_t suppressed = 0;
    };
    using Key = std::pair<std::string, std::string>;  // source, kind

    uint32_t intervalMs_;
    uint32_t burst_;
    std::map<Key, Window> windows_;
};

}  // namespace engine
