/*
 * Keeps answers in the order they were stored. Store admits a 200 answer within the size limit
 * when FreshSeconds finds a usable lifetime, and Find drops what has expired before it searches.
 * Both work on entries_ without a lock.
 */
#include "engine/http/ResponseCache.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::http {
namespace {

// Seconds an answer may be reused; none when its headers forbid keeping it.
std::optional<long> FreshSeconds(const HttpResponse& response) {
    std::string control = response.headers().Get("Cache-Control");
    std::ranges::transform(control, control.begin(), [](unsigned char c) { return std::tolower(c); });
    if (control.find("no-store") != std::string::npos || control.find("no-cache") != std::string::npos)
        return std::nullopt;
    const size_t at = control.find("max-age=");
    if (at == std::string::npos) return std::nullopt;
    // Skips the 8 characters of "max-age="; parsing stops at the first non-digit, so "max-age=60,
    // public" gives 60, while 0 or no number gives none.
    const char* begin = control.data() + at + 8;
    long seconds = 0;
    const auto [end, status] = std::from_chars(begin, control.data() + control.size(), seconds);
    if (status != std::errc() || end == begin || seconds <= 0) return std::nullopt;
    return seconds;
}

}  // namespace

std::optional<HttpResponse> ResponseCache::Find(const std::string& url) {
    const auto now = SteadyClock::now();
    std::erase_if(entries_, [now](const Entry& entry) { return entry.expires <= now; });
    for (const Entry& entry : entries_)
        if (entry.url == url) return entry.response;
    return std::nullopt;
}

void ResponseCache::Store(const std::string& url, const HttpResponse& response) {
    if (response.status() != 200 || response.text().size() > kMaxEntryBytes) return;
    const std::optional<long> seconds = FreshSeconds(response);
    if (!seconds) return;
    // Removing the old entry first keeps one per address and avoids evicting another just to
    // replace it.
    std::erase_if(entries_, [&url](const Entry& entry) { return entry.url == url; });
    // The front is the entry stored longest ago; Find does not reorder.
    if (entries_.size() >= kMaxEntries) entries_.pop_front();
    entries_.push_back(Entry{url, response, SteadyClock::now() + std::chrono::seconds(*seconds)});
}

}  // namespace engine::http
