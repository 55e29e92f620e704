#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/Json.hpp"
#include "engine/services/analytics/AnalyticsLog.hpp"
#include "engine/services/analytics/AnalyticsUploader.hpp"
#include "engine/services/analytics/UserProfile.hpp"

namespace engine::services {

struct AnalyticsSettings {
    std::string appKey;
    // The app's data folder; empty: nothing is written.
    std::filesystem::path dataFolder;
    // The backend the events are posted to; empty: none.
    std::string backendUrl;
};

// The analytics service of one app: each event (a name and a nested map of parameters) and each
// profile change is written as one line {"t": UTC time, "event": name, "params": {...}} or
// {"t": ..., "profile": {...}} to Logs/analytics.jsonl of the data folder and, with a backend,
// posted to it every kPostInterval seconds and when the app quits.
class AnalyticsService {
public:
    static constexpr float kPostInterval = 30.0f;

    static AnalyticsService& Get();

    // A second start changes nothing (logged as a warning).
    void Start(AnalyticsSettings settings);
    bool started() const { return started_; }
    const std::string& appKey() const { return settings_.appKey; }

    // Before the start an event is dropped with an information line.
    void ReportEvent(std::string_view name, const Json& parameters);
    void ReportProfile(const UserProfile& profile);

    // Counts unscaled time towards the next post.
    void Tick(float unscaledDeltaTime);
    // Posts what is left and waits for the answer.
    void Flush();

    const AnalyticsUploader* uploader() const { return uploader_.get(); }

private:
    void Record(Json line, std::string_view what);

    AnalyticsSettings settings_;
    bool started_ = false;
    std::optional<AnalyticsLog> file_;
    std::unique_ptr<AnalyticsUploader> uploader_;
    float sincePost_ = 0.0f;
};

}  // namespace engine::services
