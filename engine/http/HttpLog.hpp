#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/http/HttpTypes.hpp"

namespace engine::http {

// Receives the client's log entries one at a time, on the main thread.
using HttpLogSink = std::function<void(HttpLogLevel level, std::string_view entry)>;

// The client's log: entries at or above its level are queued from any thread and handed to the
// sink on the main thread, in order. Without a sink they go to the current app's log.
class HttpLog {
public:
    void SetLevel(HttpLogLevel level) { level_ = level; }
    HttpLogLevel level() const { return level_; }
    void SetSink(HttpLogSink sink) { sink_ = std::move(sink); }

    // Any thread.
    void Write(HttpLogLevel level, std::string entry);
    // Main thread.
    void Deliver();

private:
    std::atomic<HttpLogLevel> level_ = HttpLogLevel::Error;
    HttpLogSink sink_;
    std::mutex mutex_;
    std::vector<std::pair<HttpLogLevel, std::string>> queued_;
};

}  // namespace engine::http
