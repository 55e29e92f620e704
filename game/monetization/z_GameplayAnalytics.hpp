#pragma once

#include <cstdint>
#include <string>

// Gameplay events for the analytics service; without a service they are only logged.
class z_GameplayAnalytics {
public:
    // The rate-us prompt's answer: stars (0 when closed), how often it was shown, seconds of play.
    static void ReportRateUs(int32_t stars, int32_t openNumber, int32_t minutesFromFirstGameRun);
    // Something bought for good, such as creative mode.
    static void ReportUnlocked(const std::string& what);
};
