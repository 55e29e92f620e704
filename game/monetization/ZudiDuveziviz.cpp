#include "game/monetization/ZudiDuveziviz.hpp"

#include <cstdio>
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
