#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/monetization/reports/z_BaseReport.hpp"

// A file sent as it is when the upload is built, under its name in the report with every
// directory separator made "|" (the file's own name when that is empty).
class z_FileReport : public z_BaseReport {
public:
    class UnreadableFile : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    z_FileReport(std::string filename, std::string filenameInReport);

    // One report per file under `folder` and its subfolders matching `pattern`, each named by
    // its path after the folder (starting with the separator).
    static std::vector<std::shared_ptr<z_FileReport>> FolderToReports(const std::string& folder,
                                                                      std::string_view pattern);

    // Throws UnreadableFile when the file cannot be read.
    std::vector<uint8_t> GetBytes(bool pretty) override;
    std::string GetFileName() const override;

    std::string filename;
    std::string filenameInReport;
};
