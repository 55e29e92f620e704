#pragma once

#include <cstdint>
#include <string>

// Gameplay events through the analytics front, each carrying the days since the first run as text.
class z_GameplayAnalytics {
public:
    // "Unlocked" {what: days}
    static void ReportUnlocked(const std::string& what);
    // "Unlocked" {"Receipt": {name: days}}
    static void ReportUnlockedReceipt(const std::string& name);
    // "Unlocked" {"Craft": {name: days}}
    static void ReportCraftItemForAds(const std::string& name);
    // "WatchAdsOffer" {offerName: {status: days}}
    static void ReportWatchAdsOffer(const std::string& offerName, const std::string& status);
    // "SpeedUp" {building: {currency: days}}
    static void ReportSpeedUpBuilding(const std::string& building, const std::string& currency);
    // "RateUs" {stars: {"openNumber": openNumber, "minutesFromFirstGameRun": minutes}}
    static void ReportRateUs(int32_t stars, int32_t openNumber, int32_t minutesFromFirstGameRun);
};
