#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace driftwood_backend {

// One part of a report upload as received.
struct ReceivedPart {
    std::string fileName;  // as the client named it; kept as data only
    std::string contentType;
    std::string content;
};

// What the backend receives besides accounts, in files under its own folder: the analytics events,
// one JSON line each in "analytics/events.jsonl", and each report upload in a folder of its own
// under "reports/", its parts under names the backend chose, with a "manifest.json". Safe from
// several threads.
class ReceivedFiles {
public:
    explicit ReceivedFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void AppendEvents(const nlohmann::json& events, std::string_view appKey, std::string_view address);
    // The new upload's folder name.
    std::string StoreReport(const std::vector<ReceivedPart>& parts,
                            const std::optional<std::string>& deviceId, std::string_view address);

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::mutex mutex_;
    size_t uploads_ = 0;
};

}  // namespace driftwood_backend
