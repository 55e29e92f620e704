/*
 * Collects reports, packs them into one multipart form and posts it to the report service. The log
 * report is created on enable and disposed on disable; in between, Send can add it to the caller's
 * reports along with device and app details. Send waits for the end of the frame, records
 * screenshots, builds the form, uploads it and passes the outcome to the callback.
 */
#include "game/monetization/z_UserReporter.hpp"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/http/HttpClient.hpp"
#include "engine/http/MultipartForm.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/monetization/reports/z_InfoReports.hpp"
#include "game/monetization/reports/z_ScreenshotReport.hpp"

namespace {

// The upload's form: one "file" part per report, in order, within the size limit.
engine::http::MultipartForm BuildForm(const ReportList& reports, bool pretty) {
    engine::http::MultipartForm form;
    size_t total = 0;
    for (const std::shared_ptr<z_BaseReport>& report : reports) {
        std::vector<uint8_t> bytes;
        try {
            // A report that throws loses only its own part; the others are still sent.
            bytes = report->GetBytes(pretty);
        } catch (const std::exception& failure) {
            engine::LogError(std::string("Report: ") + failure.what() + "; it is left out");
            continue;
        }
        // The limit covers the running total of report bytes, and a report over it is skipped
        // without ending the loop. With a limit of 100, sizes 60, 50 and 30 would send the first
        // and the third.
        if (total + bytes.size() > z_UserReporter::kMaxUploadBytes) {
            engine::LogError("Report: " + report->GetFileName() + " (" + std::to_string(bytes.size()) +
                             " bytes) would make the upload too large; it is left out");
            continue;
        }
        total += bytes.size();
        form.AddFile("file", bytes, report->GetFileName(), report->GetMimeType());
    }
    return form;
}

}  // namespace

void z_UserReporter::SendDemo() {
    StartRoutine(Send({std::make_shared<z_ScreenshotReport>(25)}, "{Current app language}", [](bool sent) {
        engine::LogInfo(std::string("Result is ") + (sent ? "True" : "False"));
    }));
}

void z_UserReporter::AddRandomLog() {
    engine::LogInfo("asdasdasd");
    engine::LogWarning("warn - asdasdasd");
    engine::LogError("error - asdasdasd");
    engine::LogException(std::runtime_error("exception test"));
    // Unlike the exception logged above, this one leaves the method and reaches the caller.
    throw std::logic_error("No name exception");
}

void z_UserReporter::OnEnable() {
    // The switch is read here, so turning it on later starts collecting only at the next enable.
    if (sendLogs) logReport = std::make_shared<z_LogReport>(logTypes, logLimit);
}

void z_UserReporter::OnDisable() {
    // Disposed explicitly, because a running Send may still share ownership, and then the reset
    // alone would not destroy the report.
    if (logReport) logReport->Dispose();
    logReport.reset();
}

// The parameters are taken by value because the routine suspends: its frame must own them after
// the caller has returned.
engine::Routine z_UserReporter::Send(ReportList reports, std::string appLanguage,
                                     std::function<void(bool)> callback) {
    if (sendDeviceInfo) reports.push_back(std::make_shared<z_DeviceInfoReport>());
    if (sendAppInfo) reports.push_back(std::make_shared<z_AppInfoReport>(appLanguage));
    // An absent or empty log adds no part to the upload.
    if (sendLogs && logReport && logReport->Count() > 0) reports.push_back(logReport);
    co_await engine::WaitForEndOfFrame();
    // Screenshots must be recorded after the wait, when the frame is drawn, and before BuildForm
    // asks each report for its bytes.
    for (const std::shared_ptr<z_BaseReport>& report : reports)
        if (auto* screenshot = dynamic_cast<z_ScreenshotReport*>(report.get())) screenshot->RecordFrame();

    bool sent = false;
    if (apiBaseUrl.empty()) {
        engine::LogInfo("Report: no report service, nothing is sent");
    } else {
        engine::http::HttpRequest request(engine::http::HttpMethod::Post, apiBaseUrl + "/report/files");
        request.SetForm(BuildForm(reports, prettyJson));
        request.SetConnectTimeout(kConnectTimeoutSeconds);
        request.SetHeader("deviceId", engine::App::Current().application().deviceUniqueIdentifier);
        std::optional<std::string> failure;
        try {
            const engine::http::HttpResponse response =
                co_await engine::http::HttpClient::Shared().Send(std::move(request));
            // An error reply and a thrown exception both leave `sent` false with a message to log;
            // a reply of 500 gives "status 500".
            sent = response.IsSuccess();
            if (!sent) failure = "status " + std::to_string(response.status());
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) engine::LogWarning("Report: the upload failed: " + *failure);
    }
    // Reached with a missing service and a failed upload as well as a success, so the caller
    // learns the outcome in each case.
    if (callback) callback(sent);
}
