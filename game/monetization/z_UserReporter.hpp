#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/monetization/reports/z_BaseReport.hpp"
#include "game/monetization/reports/z_LogReport.hpp"
#include "game/utils/singletons/Singleton.hpp"

using ReportList = std::vector<std::shared_ptr<z_BaseReport>>;

// Uploads reports as one multipart POST to "/report/files" of the report service, with the app
// and device facts and the captured error lines attached.
class z_UserReporter : public Torvane::Utils::Singleton<z_UserReporter> {
public:
    // An upload holds at most this many bytes; a part that would pass it is left out.
    static constexpr size_t kMaxUploadBytes = 32u * 1024u * 1024u;
    // Seconds an upload waits for a connection.
    static constexpr double kConnectTimeoutSeconds = 10.0;

    // The report service; empty: none, and every upload answers false.
    std::string apiBaseUrl;
    bool prettyJson = false;
    bool sendAppInfo = true;
    bool sendDeviceInfo = true;
    bool sendLogs = true;
    std::vector<engine::LogType> logTypes{engine::LogType::Error, engine::LogType::Exception,
                                          engine::LogType::Assert};
    int32_t logLimit = 20;
    std::shared_ptr<z_LogReport> logReport;

    // Run on a component of the caller's; the callback is told whether the service took it.
    engine::Routine Send(ReportList reports, std::string appLanguage, std::function<void(bool)> callback);
    // Developer upload of one screenshot at JPEG quality 25; logs "Result is True" or "False".
    void SendDemo();
    // Developer check of the log capture: a line of each level, a logged exception, then a thrown one.
    void AddRandomLog();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
