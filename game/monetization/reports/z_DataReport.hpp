#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/monetization/reports/z_BaseReport.hpp"

// A text sent as a file of the given name.
class z_DataReport : public z_BaseReport {
public:
    z_DataReport(const std::string& text, std::string filename);

    std::vector<uint8_t> GetBytes(bool pretty) override;
    std::string GetFileName() const override { return filename; }

    std::vector<uint8_t> data;
    std::string filename;
};
