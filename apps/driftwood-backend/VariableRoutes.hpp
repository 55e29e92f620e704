#pragma once

#include <httplib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace driftwood_backend {

// The remote variables of "--variables FILE": a JSON object of names to texts, read again whenever
// the file's time or size changes. A file that cannot be read as such keeps the set read before.
class VariablesFile {
public:
    explicit VariablesFile(std::filesystem::path file) : file_(std::move(file)) {}

    // The current set; nothing when the file is missing or was never readable.
    std::optional<std::map<std::string, std::string>> Current();

private:
    struct Stamp {
        std::filesystem::file_time_type time;
        uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::filesystem::path file_;
    std::mutex mutex_;
    std::optional<Stamp> readAt_;
    std::optional<std::map<std::string, std::string>> variables_;
};

struct Backend;

// "GET /config/api/variables?token=…": {"data": [{"name", "value"}]} for the project's token (403
// otherwise), 404 without a variables file.
void MountVariableRoutes(httplib::Server& server, Backend& backend);

}  // namespace driftwood_backend
