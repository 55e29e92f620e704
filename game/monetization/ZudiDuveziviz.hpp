#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/RecordFields.hpp"
#include "game/monetization/TutorialReportType.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"
#include "game/world/IslandRouteListData.hpp"

// What the analytics store keeps between runs.
struct AnalyticsData {
    bool newGameStarted = false;  // "FirstStartNewGame" has been reported
};
DRIFTWOOD_FIELDS(AnalyticsData, newGameStarted)

// The analytics store and its reports. There is no analytics service yet: each event is logged.
class ZudiDuveziviz : public Torvane::z_SavableSingleton<ZudiDuveziviz, AnalyticsData> {
public:
    // "StartNewGame", with "FirstStartNewGame" the first time.
    static void ReportStartNewGame_Survival();
    // "StartNewGame" with an empty "Creative mode".
    static void ReportStartNewGame_Creative();
    // "Player levels" with "Level" and the level in three digits.
    static void ReportPlayerLevel(int32_t level);
    // "PvP" with "KillWithWeapon" set to the cause's name.
    static void ReportPvPKillWithWeapon(const std::string& damageTypeName);
    // "Loading islands" {type: "Start"}, {type: "Complete"} and {type: {"Errors": message}}.
    static void ReportTravelIslandStart(IslandRouteListData::IslandType type);
    static void ReportTravelIslandComplete(IslandRouteListData::IslandType type);
    static void ReportTravelIslandError(IslandRouteListData::IslandType type, const std::string& message);
    // The player's country: "00" until the country lookup answers, then its code ("-1" after a
    // failed lookup).
    static const std::string& playerCountryCode();
    static void SetPlayerCountryCode(std::string code);
    // "Dead player" with the days survived, the level and the cause.
    // "Tutorials by stage (start)" with "Stage" and the type's name, a dash and the name again.
    static void ReportTutorialStart(Torvane::TutorialReportType type);
    // "Tutorials by stage (complete)" with "Stage", the stage, a dash and the type's name, valued with
    // the 15-second interval of the time the stage took ("00:45 - 01:00").
    static void ReportTutorialComplete(int32_t stage, Torvane::TutorialReportType type, float seconds);
    static void ReportOnDeadPlayer(int32_t days, int32_t level, AbstractDamagable::DamageType cause);
};
