#include "game/monetization/z_GameplayAnalytics.hpp"

#include <string>

#include "engine/core/Log.hpp"

void z_GameplayAnalytics::ReportRateUs(int32_t stars, int32_t openNumber, int32_t minutesFromFirstGameRun) {
    engine::LogInfo("Analytics: rate_us stars=" + std::to_string(stars) + " open=" +
                    std::to_string(openNumber) + " time=" + std::to_string(minutesFromFirstGameRun));
}

void z_GameplayAnalytics::ReportUnlocked(const std::string& what) {
    engine::LogInfo("Analytics: unlocked " + what);
}
