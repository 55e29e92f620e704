/*
 * Limits repeated log lines with one counting window per source and kind of message. Admit opens
 * or restarts the window, then either returns the line or adds it to the held-back count, which
 * the next admitted line or Forget reports.
 */
#include "engine/net/server/WarningThrottle.hpp"

#include <cctype>

namespace engine {

namespace {

// Windows kept before the quiet ones are forgotten.
constexpr size_t kMaxWindows = 4096;

}  // namespace

std::string WarningThrottle::KindOf(const std::string& message) {
    std::string kind;
    for (const char c : message) {
        if (c == ':') break;
        // A run of digits becomes one '#', so "peer 12 sent 345: bad" has the kind "peer # sent
        // #".
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (kind.empty() || kind.back() != '#') kind += '#';
            continue;
        }
        kind += c;
    }
    return kind;
}

std::optional<std::string> WarningThrottle::Admit(const std::string& source, const std::string& message,
                                                  uint32_t nowMs) {
    if (windows_.size() >= kMaxWindows)
        std::erase_if(windows_, [&](const auto& entry) {
            // Windows that still owe a suppressed count stay, or the count would be lost. The
            // unsigned difference survives a wrap of the clock: from 4294967290 to 10 is 16 ms.
            return entry.second.suppressed == 0 && nowMs - entry.second.startMs >= intervalMs_;
        });
    auto [it, fresh] = windows_.try_emplace(Key{source, KindOf(message)}, Window{nowMs, 0, 0});
    Window& window = it->second;
    if (!fresh && nowMs - window.startMs >= intervalMs_) {
        // The suppressed count outlives the restart, so that the line admitted next can report it.
        window.startMs = nowMs;
        window.admitted = 0;
    }
    if (window.admitted >= burst_) {
        ++window.suppressed;
        return std::nullopt;
    }
    ++window.admitted;
    if (window.suppressed == 0) return message;
    const std::string line =
        message + " (" + std::to_string(window.suppressed) + " similar warnings suppressed)";
    window.suppressed = 0;
    return line;
}

uint64_t WarningThrottle::Forget(const std::string& source) {
    uint64_t held = 0;
    // An empty kind sorts before any other, so this finds the source's first entry.
    auto it = windows_.lower_bound(Key{source, std::string()});
    while (it != windows_.end() && it->first.first == source) {
        held += it->second.suppressed;
        it = windows_.erase(it);
    }
    return held;
}

}  // namespace engine
