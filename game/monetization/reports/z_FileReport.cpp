#include "game/monetization/reports/z_FileReport.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/storage/Files.hpp"

z_FileReport::z_FileReport(std::string path, std::string nameInReport)
    : filename(std::move(path)), filenameInReport(std::move(nameInReport)) {}

std::vector<std::shared_ptr<z_FileReport>> z_FileReport::FolderToReports(const std::string& folder,
                                                                         std::string_view pattern) {
    std::vector<std::shared_ptr<z_FileReport>> reports;
    for (const engine::files::Path& file : engine::files::List(folder, pattern, true)) {
        const std::string path = file.string();
        reports.push_back(
            std::make_shared<z_FileReport>(path, path.substr(std::min(folder.size(), path.size()))));
    }
    return reports;
}

std::vector<uint8_t> z_FileReport::GetBytes(bool /*pretty*/) {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes = engine::files::ReadAllBytes(filename, &error);
    if (!bytes) throw UnreadableFile("The report file " + filename + " cannot be read: " + error);
    return std::move(*bytes);
}

std::string z_FileReport::GetFileName() const {
    if (filenameInReport.empty()) return std::filesystem::path(filename).filename().string();
    std::string name = filenameInReport;
    std::ranges::replace(name, '/', '|');
    std::ranges::replace(name, '\\', '|');
    return name;
}
