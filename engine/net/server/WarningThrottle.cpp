#include "engine/net/server/WarningThrottle.hpp"

namespace engine {

namespace {

// Sources kept before the quiet ones are forgotten.
constexpr size_t kMaxSources = 4096;

}  // namespace

std::optional<std::string> WarningThrottle::Admit(const std::string& source, const std::string& message,
                                                  uint32_t nowMs) {
    if (sources_.size() >= kMaxSources)
        std::erase_if(sources_, [&](const auto& entry) {
            return entry.second.suppressed == 0 && nowMs - entry.second.startMs >= intervalMs_;
        });
    auto [it, fresh] = sources_.try_emplace(source, Window{nowMs, 0, 0});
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
