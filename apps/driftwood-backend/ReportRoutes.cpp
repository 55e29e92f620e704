/*
 * Serves the configured country code and takes in analytics events and report uploads. Both POST
 * handlers check the request step by step, return at the first refusal, and hand the data to
 * backend.received only once all checks have passed, so a refused request stores nothing.
 * CleanHeader filters the optional headers kept with the data.
 */
#include "ReportRoutes.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "RouteAnswers.hpp"

namespace driftwood_backend {
namespace {

using nlohmann::json;

constexpr size_t kMaxHeaderValue = 64;

// A header value of letters, digits and dashes, at most kMaxHeaderValue long; nothing otherwise.
std::optional<std::string> CleanHeader(const httplib::Request& request, const char* name) {
    if (!request.has_header(name)) return std::nullopt;
    std::string value = request.get_header_value(name);
    // Dots pass too, so "1.2-a" is accepted. The unsigned char parameter matters because isalnum
    // is undefined for negative values.
    const bool clean =
        !value.empty() && value.size() <= kMaxHeaderValue &&
        std::ranges::all_of(value, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
    return clean ? std::optional<std::string>(std::move(value)) : std::nullopt;
}

void GetCountry(const Backend& backend, httplib::Response& response) {
    if (backend.countryCode.empty()) return Refuse(response, 404, "no country code is configured");
    response.status = 200;
    response.set_content(backend.countryCode, "text/plain");
}

void PostEvents(Backend& backend, const httplib::Request& request, httplib::Response& response) {
    if (request.body.size() > kMaxAnalyticsBody) return Refuse(response, 413, "the body is too large");
    // With exceptions turned off, malformed JSON gives a discarded value, which is no array and so
    // gets the 400 below.
    const json events = json::parse(request.body, nullptr, false);
    if (!events.is_array()) return Refuse(response, 400, "the body is not a JSON array");
    if (events.size() > kMaxAnalyticsEvents) return Refuse(response, 413, "too many events");
    // An empty array passes and is answered with a count of 0.
    if (!std::ranges::all_of(events, [](const json& event) { return event.is_object(); }))
        return Refuse(response, 400, "an event is not a JSON object");
    backend.received.AppendEvents(events, CleanHeader(request, "X-App-Key").value_or(""),
                                  request.remote_addr);
    Answer(response, 200, json{{"received", events.size()}});
}

void PostReport(Backend& backend, const httplib::Request& request, httplib::Response& response) {
    // Only asks here; the upload is counted further down, once its parts have passed, so a refused
    // form does not use up the sender's limit.
    if (!backend.reportUploads.Allows(request.remote_addr)) return Refuse(response, 429, "too many reports");
    if (!request.is_multipart_form_data() || request.files.empty())
        return Refuse(response, 400, "the body is not a multipart form with files");
    if (request.files.size() > kMaxReportParts) return Refuse(response, 413, "too many parts");
    std::vector<ReceivedPart> parts;
    size_t total = 0;
    // The files are keyed by field name in a multimap, so many parts can share the name "file".
    for (const auto& [name, part] : request.files) {
        if (name != "file") return Refuse(response, 400, "a part is not named file");
        // Checked while adding up, before the part is copied, so copying stops at the part that
        // crosses the limit.
        total += part.content.size();
        if (total > kMaxReportBytes) return Refuse(response, 413, "the report is too large");
        parts.push_back({part.filename, part.content_type, part.content});
    }
    backend.reportUploads.Count(request.remote_addr);
    const std::string stored =
        backend.received.StoreReport(parts, CleanHeader(request, "deviceId"), request.remote_addr);
    Answer(response, 200, json{{"report", stored}, {"parts", parts.size()}});
}

}  // namespace

// The handlers capture backend by reference, so it has to live as long as the server may call
// them.
void MountReportRoutes(httplib::Server& server, Backend& backend) {
    server.Get("/getByMyIp", [&backend](const auto&, auto& response) { GetCountry(backend, response); });
    server.Post("/analytics/events",
                [&backend](const auto& request, auto& response) { PostEvents(backend, request, response); });
    server.Post("/report/files",
                [&backend](const auto& request, auto& response) { PostReport(backend, request, response); });
}

}  // namespace driftwood_backend
