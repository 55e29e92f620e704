/*
 * Queues lines in unsent_, moves them to sending_ while a post runs, and either forgets them on
 * success or puts them back. A valid running_ means a post is under way, and there is at most one.
 * The worker gets its own copies of address, key and body and touches no member, so no lock is
 * needed.
 */
#include "engine/services/analytics/AnalyticsUploader.hpp"

#include <httplib.h>

#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/http/Url.hpp"

namespace engine::services {
namespace {

constexpr const char* kEventsPath = "/analytics/events";

bool PostLines(const std::string& backendUrl, const std::string& appKey, const std::string& body) {
    std::string error;
    const std::optional<http::Url> url = http::ParseUrl(backendUrl + kEventsPath, &error);
    // An address that cannot be parsed counts as a failed post, so the lines are kept.
    if (!url) return false;
    httplib::Client client(url->Origin());
    // Applied to connecting, reading and writing separately, so a whole post may take longer than
    // five seconds.
    const auto timeout = std::chrono::duration<double>(AnalyticsUploader::kTimeoutSeconds);
    client.set_connection_timeout(std::chrono::duration_cast<std::chrono::microseconds>(timeout));
    client.set_read_timeout(std::chrono::duration_cast<std::chrono::microseconds>(timeout));
    client.set_write_timeout(std::chrono::duration_cast<std::chrono::microseconds>(timeout));
    const httplib::Result result =
        client.Post(url->target, {{"X-App-Key", appKey}}, body, "application/json");
    return result && result->status >= 200 && result->status < 300;
}

}  // namespace

AnalyticsUploader::AnalyticsUploader(std::string backendUrl, std::string appKey)
    : backendUrl_(std::move(backendUrl)), appKey_(std::move(appKey)) {}

// Waits but sends nothing more; lines still held are lost unless Flush() came first.
AnalyticsUploader::~AnalyticsUploader() {
    if (running_.valid()) running_.wait();
}

void AnalyticsUploader::Add(Json line) {
    unsent_.push_back(std::move(line));
    DropOldest();
}

void AnalyticsUploader::Post() {
    // Collected first, so lines of a failed post go out again with this one.
    Collect(false);
    if (!running_.valid() && !unsent_.empty()) Start();
}

// Tries the remaining lines once; if that fails they return to unsent_.
void AnalyticsUploader::Flush() {
    Collect(true);
    if (unsent_.empty()) return;
    Start();
    Collect(true);
}

// Call only when no post runs, since sending_ is overwritten.
void AnalyticsUploader::Start() {
    sending_.assign(std::make_move_iterator(unsent_.begin()), std::make_move_iterator(unsent_.end()));
    unsent_.clear();
    std::string body = WriteJson(Json(sending_));
    running_ = std::async(std::launch::async, [url = backendUrl_, key = appKey_, body = std::move(body)] {
        return PostLines(url, key, body);
    });
}

void AnalyticsUploader::Collect(bool wait) {
    if (!running_.valid()) return;
    if (!wait && running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Taking the result also makes running_ invalid, which lets the next post start.
    const bool posted = running_.get();
    std::vector<Json> lines = std::move(sending_);
    // Emptied before Keep(), because unsent() counts sending_ too and would count these lines
    // twice.
    sending_.clear();
    if (posted) {
        warnedOfDrops_ = false;
        return;
    }
    Keep(std::move(lines));
}

// A failed post's lines go back before the ones added since.
void AnalyticsUploader::Keep(std::vector<Json> lines) {
    unsent_.insert(unsent_.begin(), std::make_move_iterator(lines.begin()),
                   std::make_move_iterator(lines.end()));
    DropOldest();
}

// Lines being sent count towards the limit but cannot be removed: with 4000 in flight and 1001
// queued, the oldest queued one goes.
void AnalyticsUploader::DropOldest() {
    if (unsent() <= kMaxUnsent) return;
    while (unsent() > kMaxUnsent && !unsent_.empty()) unsent_.pop_front();
    if (warnedOfDrops_) return;
    warnedOfDrops_ = true;
    LogWarning("Analytics: more than " + std::to_string(kMaxUnsent) +
               " events wait for the backend; the oldest are dropped");
}

}  // namespace engine::services
