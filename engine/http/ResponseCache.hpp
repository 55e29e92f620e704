#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "engine/http/HttpResponse.hpp"
#include "engine/http/PendingRequest.hpp"

namespace engine::http {

// Successful GET answers that allow it ("Cache-Control: max-age=N", without "no-store" or
// "no-cache"), kept in memory by exact address until their age runs out. Main thread only.
class ResponseCache {
public:
    static constexpr size_t kMaxEntries = 64;
    static constexpr size_t kMaxEntryBytes = 1u << 20;

    std::optional<HttpResponse> Find(const std::string& url);
    void Store(const std::string& url, const HttpResponse& response);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::string url;
        HttpResponse response;
        SteadyClock::time_point expires;
    };
    std::deque<Entry> entries_;
};

}  // namespace engine::http
