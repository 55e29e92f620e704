/*
 * Writes received data under one folder, holding the mutex for the whole of each write call so
 * that event lines do not mix and upload numbers do not repeat between threads. AppendEvents adds
 * to a single growing file, while StoreReport makes a new folder for each upload and writes the
 * manifest after the parts it lists.
 */
#include "ReceivedFiles.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace driftwood_backend {
namespace {

using nlohmann::json;

// The formatted text has to fit 32 bytes with its terminator; the longest format used here takes
// 20 characters.
std::string UtcNow(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void ReceivedFiles::AppendEvents(const json& events, std::string_view appKey, std::string_view address) {
    const std::lock_guard lock(mutex_);
    std::filesystem::create_directories(folder_ / "analytics");
    std::ofstream out(folder_ / "analytics" / "events.jsonl", std::ios::app);
    const std::string received = UtcNow("%Y-%m-%dT%H:%M:%SZ");
    // Without indentation, and with line breaks inside strings escaped by JSON, each event stays
    // on one line. The replace handler substitutes invalid UTF-8, which would otherwise make dump
    // throw.
    for (const json& event : events)
        out << json{{"received", received}, {"appKey", appKey}, {"address", address}, {"event", event}}.dump(
                   -1, ' ', false, json::error_handler_t::replace)
            << '\n';
    // Flushed first so that a failed write of buffered lines shows in the check that follows.
    out.flush();
    if (!out) throw std::runtime_error("cannot write the analytics events");
}

std::string ReceivedFiles::StoreReport(const std::vector<ReceivedPart>& parts,
                                       const std::optional<std::string>& deviceId, std::string_view address) {
    const std::lock_guard lock(mutex_);
    char number[32];
    // The counter starts again with each ReceivedFiles object, so a name may already exist from an
    // earlier run in the same second; the loop below then turns "-000001" into "-000001x".
    std::snprintf(number, sizeof number, "%06zu", ++uploads_);
    std::string name = UtcNow("%Y%m%dT%H%M%SZ") + "-" + number;
    while (std::filesystem::exists(folder_ / "reports" / name)) name += "x";
    const std::filesystem::path upload = folder_ / "reports" / name;
    std::filesystem::create_directories(upload);
    json manifest{{"received", UtcNow("%Y-%m-%dT%H:%M:%SZ")},
                  {"address", address},
                  {"deviceId", deviceId ? json(*deviceId) : json(nullptr)},
                  {"parts", json::array()}};
    for (size_t i = 0; i < parts.size(); ++i) {
        char stored[32];
        // The name on disk comes from the position, so the first part is "part-01"; the client's
        // own file name goes only into the manifest and never into a path.
        std::snprintf(stored, sizeof stored, "part-%02zu", i + 1);
        Write(upload / stored, parts[i].content);
        manifest["parts"].push_back(json{{"file", stored},
                                         {"name", parts[i].fileName},
                                         {"contentType", parts[i].contentType},
                                         {"size", parts[i].content.size()}});
    }
    Write(upload / "manifest.json", manifest.dump(2, ' ', false, json::error_handler_t::replace));
    return name;
}

}  // namespace driftwood_backend
