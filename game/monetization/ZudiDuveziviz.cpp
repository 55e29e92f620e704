#include "game/monetization/ZudiDuveziviz.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/serial/Json.hpp"

namespace {

void Report(const std::string& eventName, const engine::Json& parameters) {
    engine::LogInfo("Analytics event \"" + eventName + "\" " + parameters.dump());
}

struct CountryCode {
    std::string code = "00";
};

constexpr int kReportIntervalSeconds = 15;
constexpr float kMaxReportedSeconds = 1.0e6f;  // a longer saved timer is reported as this

std::string MinutesAndSeconds(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace

const std::string& ZudiDuveziviz::playerCountryCode() {
    return engine::AppStatic<CountryCode>::Get().code;
}

void ZudiDuveziviz::SetPlayerCountryCode(std::string code) {
    engine::AppStatic<CountryCode>::Get().code = std::move(code);
}

void ZudiDuveziviz::ReportStartNewGame_Survival() {
    ZudiDuveziviz* store = Instance();
    if (store && !store->model().newGameStarted) {
        store->model().newGameStarted = true;
        Report("FirstStartNewGame", engine::Json::object());
    }
    Report("StartNewGame", engine::Json::object());
}

void ZudiDuveziviz::ReportStartNewGame_Creative() {
    Report("StartNewGame", {{"Creative mode", ""}});
}

void ZudiDuveziviz::ReportPlayerLevel(int32_t level) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(level));
    Report("Player levels", {{"Level", digits}});
}

void ZudiDuveziviz::ReportPvPKillWithWeapon(const std::string& damageTypeName) {
    Report("PvP", {{"KillWithWeapon", damageTypeName}});
}

void ZudiDuveziviz::ReportOnDeadPlayer(int32_t days, int32_t level, AbstractDamagable::DamageType cause) {
    Report("Dead player", {{"Days", days}, {"Level", level}, {"Cause", engine::EnumName(cause)}});
}

void ZudiDuveziviz::ReportTravelIslandStart(IslandRouteListData::IslandType type) {
    Report("Loading islands", {{engine::EnumName(type), "Start"}});
}

void ZudiDuveziviz::ReportTravelIslandComplete(IslandRouteListData::IslandType type) {
    Report("Loading islands", {{engine::EnumName(type), "Complete"}});
}

void ZudiDuveziviz::ReportTravelIslandError(IslandRouteListData::IslandType type,
                                            const std::string& message) {
    Report("Loading islands", {{engine::EnumName(type), {{"Errors", message}}}});
}

void ZudiDuveziviz::ReportTutorialStart(Torvane::TutorialReportType type) {
    const std::string name(engine::EnumName(type));
    Report("Tutorials by stage (start)", {{"Stage" + name + "-" + name, ""}});
}

void ZudiDuveziviz::ReportTutorialComplete(int32_t stage, Torvane::TutorialReportType type, float seconds) {
    const float counted =
        std::isfinite(seconds) && seconds > 0.0f ? std::min(seconds, kMaxReportedSeconds) : 0.0f;
    const int from = static_cast<int>(counted / kReportIntervalSeconds) * kReportIntervalSeconds;
    const std::string interval =
        MinutesAndSeconds(from) + " - " + MinutesAndSeconds(from + kReportIntervalSeconds);
    Report("Tutorials by stage (complete)",
           {{"Stage" + std::to_string(stage) + "-" + std::string(engine::EnumName(type)), interval}});
}
