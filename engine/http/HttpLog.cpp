#include "engine/http/HttpLog.hpp"

#include "engine/core/Log.hpp"

namespace engine::http {
namespace {

void WriteToAppLog(HttpLogLevel level, std::string_view entry) {
    switch (level) {
        case HttpLogLevel::All:
        case HttpLogLevel::Information:
            LogInfo(entry);
            break;
        case HttpLogLevel::Warning:
            LogWarning(entry);
            break;
        case HttpLogLevel::Error:
        case HttpLogLevel::Exception:
            LogError(entry);
            break;
        case HttpLogLevel::None:
            break;
    }
}

}  // namespace

void HttpLog::Write(HttpLogLevel level, std::string entry) {
    const HttpLogLevel threshold = level_;
    if (threshold == HttpLogLevel::None || level < threshold) return;
    std::lock_guard lock(mutex_);
    queued_.emplace_back(level, std::move(entry));
}

void HttpLog::Deliver() {
    std::vector<std::pair<HttpLogLevel, std::string>> entries;
    {
        std::lock_guard lock(mutex_);
        entries.swap(queued_);
    }
    for (const auto& [level, entry] : entries) {
        if (sink_) {
            try {
                sink_(level, entry);
            } catch (const std::exception& error) {
                LogException(error);
            }
        } else {
            WriteToAppLog(level, entry);
        }
    }
}

}  // namespace engine::http
