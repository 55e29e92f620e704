#include "engine/net/server/WarningThrottle.hpp"

namespace engine {

std::optional<std::string> WarningThrottle::Admit(uint32_t peer, const std::string& message, uint32_t nowMs) {
    auto [it, fresh] = peers_.try_emplace(peer, Window{nowMs, 0, 0});
    Window& window = it->second;
    if (!fresh && nowMs - window.startMs >= intervalMs_) {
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

}  // namespace engine
