/*
 * Turns gameplay moments into named events and hands them to the analytics front. The event name
 * comes from the category enum, and the parameters nest under keys that tell one subject from
 * another. Every report is dropped when no front instance exists.
 */
#include "game/monetization/z_GameplayAnalytics.hpp"

#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Json.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/z_Analytics.hpp"

namespace {

// Text rather than a number, because the short forms of ReportEvent take their values as strings.
std::string Days() {
    return std::to_string(ZudiDuveziviz::DaysFromFirstRun());
}

std::string EventName(z_Analytics::Category category) {
    return engine::EnumName(category);
}

}  // namespace

void z_GameplayAnalytics::ReportUnlocked(const std::string& what) {
    // Three arguments choose the flat form: "Lamp" unlocked on day 3 is sent as {"Lamp": "3"}.
    if (z_Analytics* front = z_Analytics::Instance())
        front->ReportEvent(EventName(z_Analytics::Category::Unlocked), what, Days());
}

void z_GameplayAnalytics::ReportUnlockedReceipt(const std::string& name) {
    // The fixed key keeps receipts apart from crafted items, which share the same event name.
    if (z_Analytics* front = z_Analytics::Instance())
        front->ReportEvent(EventName(z_Analytics::Category::Unlocked), "Receipt", name, Days());
}

void z_GameplayAnalytics::ReportCraftItemForAds(const std::string& name) {
    if (z_Analytics* front = z_Analytics::Instance())
        front->ReportEvent(EventName(z_Analytics::Category::Unlocked), "Craft", name, Days());
}

void z_GameplayAnalytics::ReportWatchAdsOffer(const std::string& offerName, const std::string& status) {
    if (z_Analytics* front = z_Analytics::Instance())
        front->ReportEvent(EventName(z_Analytics::Category::WatchAdsOffer), offerName, status, Days());
}

void z_GameplayAnalytics::ReportSpeedUpBuilding(const std::string& building, const std::string& currency) {
    if (z_Analytics* front = z_Analytics::Instance())
        front->ReportEvent(EventName(z_Analytics::Category::SpeedUp), building, currency, Days());
}

void z_GameplayAnalytics::ReportRateUs(int32_t stars, int32_t openNumber, int32_t minutesFromFirstGameRun) {
    // Logged before the front is looked up, so the rating leaves a trace even when it cannot be
    // reported.
    engine::LogInfo("Analytics: rate_us stars=" + std::to_string(stars) + " open=" +
                    std::to_string(openNumber) + " time=" + std::to_string(minutesFromFirstGameRun));
    z_Analytics* front = z_Analytics::Instance();
    if (!front) return;
    const engine::Json answer{{"openNumber", std::to_string(openNumber)},
                              {"minutesFromFirstGameRun", std::to_string(minutesFromFirstGameRun)}};
    // The stars become the key: 5 stars at opening 2 after 40 minutes give {"5": {"openNumber":
    // "2", "minutesFromFirstGameRun": "40"}}.
    front->ReportEvent(EventName(z_Analytics::Category::RateUs),
                       engine::Json{{std::to_string(stars), answer}});
}
