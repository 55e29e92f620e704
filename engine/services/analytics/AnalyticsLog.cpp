/*
 * Writes analytics lines to a per-run file, flushing each so that it outlives a crash of the
 * process.
 */
#include "engine/services/analytics/AnalyticsLog.hpp"

#include <ios>
#include <string>

#include "engine/core/Log.hpp"

namespace engine::services {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& path) {
    // Must precede the open, which would truncate the previous run's file.
    RotateRunFiles(path, kKeptRuns);
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_.is_open()) LogWarning("Cannot open the analytics file " + path.string());
}

void AnalyticsLog::Append(const Json& line) {
    if (!file_.is_open()) return;
    file_ << WriteJson(line) << '\n' << std::flush;
}

}  // namespace engine::services
