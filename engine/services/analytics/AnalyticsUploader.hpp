#pragma once

#include <cstddef>
#include <deque>
#include <future>
#include <string>
#include <vector>

#include "engine/serial/Json.hpp"

namespace engine::services {

// Posts the lines the backend has not yet taken, as one JSON array, to "/analytics/events" of the
// backend. A post runs on a worker thread; a failed one puts its lines back. At most kMaxUnsent
// lines wait: older ones are dropped, with one warning until a post succeeds again.
class AnalyticsUploader {
public:
    static constexpr size_t kMaxUnsent = 5000;
    static constexpr double kTimeoutSeconds = 5.0;

    AnalyticsUploader(std::string backendUrl, std::string appKey);
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    void Add(Json line);
    // Takes the answer of a finished post.
    void Poll() { Collect(false); }
    // Takes the answer of a finished post and starts a new one when lines wait and none runs.
    void Post();
    // Waits for the running post, then posts what is left and waits for that too.
    void Flush();

    size_t unsent() const { return unsent_.size() + sending_.size(); }
    bool posting() const { return running_.valid(); }

private:
    void Collect(bool wait);
    void Start();
    void Keep(std::vector<Json> lines);
    void DropOldest();

    std::string backendUrl_;
    std::string appKey_;
    std::deque<Json> unsent_;
    std::vector<Json> sending_;
    std::future<bool> running_;
    bool warnedOfDrops_ = false;
};

}  // namespace engine::services
