#pragma once

#include <filesystem>
#include <fstream>

#include "engine/serial/Json.hpp"

namespace engine::services {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

// The local record of what the analytics service was told: one JSON object a line, a fresh file
// each run with the earlier runs' files kept beside it as the log keeps its own.
class AnalyticsLog {
public:
    static constexpr int kKeptRuns = 5;

    // Nothing is written when the file cannot be opened (logged as a warning).
    explicit AnalyticsLog(const std::filesystem::path& path);

    void Append(const Json& line);
    bool isOpen() const { return file_.is_open(); }

private:
    std::ofstream file_;
};

}  // namespace engine::services
