#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/monetization/reports/z_BaseReport.hpp"

// The screen as a JPEG, recorded once the frame is complete.
class z_ScreenshotReport : public z_BaseReport {
public:
    explicit z_ScreenshotReport(int32_t jpgQuality) : jpgQuality(jpgQuality) {}

    // Captures the screen (black where no device draws it) and encodes it at `jpgQuality`.
    void RecordFrame();

    std::vector<uint8_t> GetBytes(bool /*pretty*/) override { return data; }
    // "screenshot_" and the frame count.
    std::string GetFileName() const override;
    std::string GetMimeType() const override { return "image/jpg"; }

    std::vector<uint8_t> data;
    int32_t jpgQuality;
};
