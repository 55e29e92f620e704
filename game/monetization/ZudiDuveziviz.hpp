#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Enum.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/RecordFields.hpp"
#include "engine/tasks/Task.hpp"
#include "game/monetization/ItemPackType.hpp"
#include "game/monetization/LocalDateText.hpp"
#include "game/monetization/TutorialReportType.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/pvp/PvPGameMode.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"
#include "game/world/IslandRouteListData.hpp"

// First-run facts the analytics store keeps between runs; dates in the app's culture.
struct ZudiDuvezivizData {
    bool isNewUser = true;
    bool isFirstStartApp = true;
    bool isFirstStartNewGame = true;
    int32_t totalGainedPeals = 0;
    std::string dateFirstRun = local_date_text::Now();
    std::string dateStartGame = local_date_text::Now();
};
DRIFTWOOD_FIELDS(ZudiDuvezivizData, isNewUser, isFirstStartApp, isFirstStartNewGame, totalGainedPeals,
                 dateFirstRun, dateStartGame)

// The game's own analytics events and profile, sent straight to the analytics service, and the
// player's country code, looked up once per run at the backend.
class ZudiDuveziviz : public Torvane::z_SavableSingleton<ZudiDuveziviz, ZudiDuvezivizData> {
public:
#define SMART_OFFER_TYPE_OPERATIONS(X) \
    X(None, 0)                         \
    X(Activate, 1)                     \
    X(Click, 2)
    DRIFTWOOD_NESTED_ENUM(SmartOfferTypeOperation, int32_t, SMART_OFFER_TYPE_OPERATIONS)
#undef SMART_OFFER_TYPE_OPERATIONS

    // Seconds the country lookup waits for a connection and for its answer.
    static constexpr double kCountryTimeoutSeconds = 5.0;

    static void ReportPlayerLevel(int32_t level);
    static void ReportStartNewGame_Creative();
    // With "FirstStartNewGame" the first time after the store has started.
    static void ReportStartNewGame_Survival();
    static void ReportTutorialStart(Torvane::TutorialReportType type);
    // Valued with the 15-second interval of the time the stage took ("00:45 - 01:00").
    static void ReportTutorialComplete(int32_t stage, Torvane::TutorialReportType type, float seconds);
    static void ReportOnDeadPlayer(int32_t days, int32_t level, AbstractDamagable::DamageType cause);
    static void ReportOnWatchAds();
    static void ReportSmartOfferOperation(const std::string& offerTypeName, SmartOfferTypeOperation operation,
                                          const std::string& suffix);
    static void ReportBuyCustomProduct(const std::string& productId);
    static void ReportShopOfferBuy(ItemPackType type);
    static void ReportShopOfferClose(ItemPackType type);
    static void ReportCustomizationBuy(const std::string& id);
    static void OnTakeRewardDaily(int32_t day, int32_t multiplier);
    static void ReportTravelIslandStart(IslandRouteListData::IslandType type);
    static void ReportTravelIslandComplete(IslandRouteListData::IslandType type);
    static void ReportTravelIslandError(IslandRouteListData::IslandType type, const std::string& message);
    static void ReportFishingRodBroken();
    static void ReportNextDay(int32_t days, int32_t totalDays);
    static void ReportPvPFirstEnter();
    static void ReportPvPFirstMatch();
    static void ReportPvPPlayerGotProfileLevel(int32_t level);
    static void ReportPvPMatchStarted(PvPModeType mode);
    static void ReportPvPMatchEnded(PvPModeType mode);
    static void ReportPvPKillWithWeapon(const std::string& damageTypeName);
    static void ReportPvPExchangePearlsForDoubloons();
    static void ReportPvPDisconnectedPlayer(bool isAFK);
    static void ReportPvPReconnectedPlayer();
    static void ReportPvPConnectedDuringMatch();

    // The profile's "has_gp_games": whether the platform's game services signed in.
    static void ReportHasGameServicesStatus(bool signedIn);
    // Counts the pearls once the store has started, then sets the profile's "pearl_for_ad" and "pearl".
    void UpdateProfileAdsPearls(int32_t count);

    bool IsFirstStartApp() {
        return model().isFirstStartApp;
    }
    void SetFirstStartApp(bool value) {
        model().isFirstStartApp = value;
    }
    bool IsNewUser() {
        return model().isNewUser;
    }
    void SetNewUser(bool value) {
        model().isNewUser = value;
    }
    // Whole days since the first run; -1 when its date cannot be read.
    int32_t GetDaysFromFirstGameRun();
    // Days since the first run of the running store, -1 without one.
    static int32_t DaysFromFirstRun();

    // "00" until the lookup ends, then the code or "-1".
    static const std::string& playerCountryCode();
    static bool IsPlayerCountryCodeLoaded() {
        return playerCountryCode() != "00";
    }
    // The code of the lookup's answer for the version label; empty until a lookup at a service ends.
    static const std::string& countryCodeOnLabel();
    // Asks the backend's "/getByMyIp"; never throws. The version label shows the result; without a
    // backend the code is "-1" and the label shows none.
    engine::Task<> UpdatePlayerCountryCodeCor();

    // The lookup has ended.
    bool started() const {
        return started_;
    }

protected:
    engine::Task<> InitInternal() override;
    void OnAfterLoad() override;

private:
    static void SetPlayerCountryCode(std::string code);

    bool started_ = false;
};
