/*
 * Stamps events and profile changes with UTC time and passes them through Record() to up to two
 * sinks, the local file and the uploader. Start() creates each sink only if its setting is filled
 * in. Tick() then drives the uploader, and Flush() empties it at the end.
 */
#include "engine/services/analytics/AnalyticsService.hpp"

#include <chrono>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace engine::services {

AnalyticsService& AnalyticsService::Get() {
    return AppStatic<AnalyticsService>::Get();
}

void AnalyticsService::Start(AnalyticsSettings settings) {
    if (started_) {
        LogWarning("Analytics: the service has already started");
        return;
    }
    started_ = true;
    settings_ = std::move(settings);
    if (!settings_.dataFolder.empty())
        file_.emplace(settings_.dataFolder / kLogFolderName / kAnalyticsFileName);
    if (!settings_.backendUrl.empty())
        uploader_ = std::make_unique<AnalyticsUploader>(settings_.backendUrl, settings_.appKey);
    LogInfo(std::string("Analytics: started") + (uploader_ ? ", posting to " + settings_.backendUrl : ""));
}

void AnalyticsService::ReportEvent(std::string_view name, const Json& parameters) {
    Json line{{"t", UtcTimeStamp(std::chrono::system_clock::now())}, {"event", name}, {"params", parameters}};
    Record(std::move(line), name);
}

void AnalyticsService::ReportProfile(const UserProfile& profile) {
    Json line{{"t", UtcTimeStamp(std::chrono::system_clock::now())}, {"profile", profile.attributes()}};
    Record(std::move(line), "profile");
}

void AnalyticsService::Record(Json line, std::string_view what) {
    if (!started_) {
        LogInfo("Analytics: not started, " + std::string(what) + " is dropped");
        return;
    }
    // The file comes first because the line is moved into the uploader.
    if (file_) file_->Append(line);
    if (uploader_) uploader_->Add(std::move(line));
}

void AnalyticsService::Tick(float unscaledDeltaTime) {
    if (!uploader_) return;
    sincePost_ += unscaledDeltaTime;
    // Between posts a finished one is still collected, so that a failed post's lines are back in
    // the queue early.
    if (sincePost_ < kPostInterval) return uploader_->Poll();
    // Restarts from zero without carrying the excess: reaching 30.2 seconds posts and drops the
    // 0.2.
    sincePost_ = 0.0f;
    uploader_->Post();
}

void AnalyticsService::Flush() {
    if (uploader_) uploader_->Flush();
}

}  // namespace engine::services
