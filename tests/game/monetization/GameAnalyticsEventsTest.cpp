/*
 * Pins down the names and JSON bodies of analytics events, so that a change in spelling, nesting
 * or padding is noticed. A test calls a report method and reads back what was sent through
 * LastEvent or Events. Several tests build a store first, empty or from a JSON record, and there
 * the order counts: some reports give other results before Init has finished than after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "game/monetization/LocalDateText.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/z_GameplayAnalytics.hpp"
#include "tests/game/monetization/AnalyticsTestWorld.hpp"

namespace monetization_test {
namespace {

using engine::Json;
using Torvane::TutorialReportType;

// The call is kept in a function so that it runs inside the loop, directly before its own event is
// read.
struct EventCase {
    const char* what;
    std::function<void()> report;
    const char* eventName;
    Json parameters;
};

class GameAnalyticsEventsTest : public AnalyticsTestWorld {};

TEST_F(GameAnalyticsEventsTest, EveryEventHasItsExactNameAndShape) {
    // Padding depends on the event: level 42 becomes Level042, while level 10 stays Level10 in the
    // death event. A duration is sent as a 15 second span, so 130 seconds, or 2:10, falls into
    // 02:00 - 02:15. Offer and customization names go out in lower case.
    const EventCase cases[] = {
        {"level", [] { ZudiDuveziviz::ReportPlayerLevel(42); }, "Player levels", Json{{"Level042", ""}}},
        {"death", [] { ZudiDuveziviz::ReportOnDeadPlayer(3, 10, AbstractDamagable::DamageType::FireDovo); },
         "Deaths_25_11_2020", Json{{"FireDovo", {{"Days0003", {{"Level10", ""}}}}}}},
        {"tutorial done",
         [] { ZudiDuveziviz::ReportTutorialComplete(2, TutorialReportType::CraftHammer, 130.0f); },
         "Tutorials by stage (complete)", Json{{"Stage2-CraftHammer", "02:00 - 02:15"}}},
        {"tutorial start", [] { ZudiDuveziviz::ReportTutorialStart(TutorialReportType::SharkMeeted); },
         "Tutorials by stage (start)", Json{{"StageSharkMeeted-SharkMeeted", ""}}},
        {"creative", [] { ZudiDuveziviz::ReportStartNewGame_Creative(); }, "StartNewGame",
         Json{{"Creative mode", ""}}},
        {"smart offer",
         [] {
             ZudiDuveziviz::ReportSmartOfferOperation("StarterPack",
                                                      ZudiDuveziviz::SmartOfferTypeOperation::Activate, "");
         },
         "Purchase", Json{{"ShopOffer", {{"Smart_Offers", {{"starterpack", "activate"}}}}}}},
        {"customization", [] { ZudiDuveziviz::ReportCustomizationBuy("Hat_Red"); }, "Purchase",
         Json{{"Customization", "hat_red"}}},
        {"pvp level", [] { ZudiDuveziviz::ReportPvPPlayerGotProfileLevel(12); }, "PvP",
         Json{{"ProfileLevels", "Level012"}}},
        {"pvp leave", [] { ZudiDuveziviz::ReportPvPDisconnectedPlayer(false); }, "PvP",
         Json{{"Connections", "Disconnected Player "}}},
        {"island error",
         [] { ZudiDuveziviz::ReportTravelIslandError(IslandRouteListData::IslandType::Island3, "timeout"); },
         "Loading islands", Json{{"Island3", {{"Errors", "timeout"}}}}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.report();
        const Json event = LastEvent();
        EXPECT_EQ(event["event"], c.eventName);
        EXPECT_EQ(event["params"], c.parameters);
    }
}

TEST_F(GameAnalyticsEventsTest, TheDailyBonusIsSentTwiceAndTheNextDayAsTwoEvents) {
    ZudiDuveziviz::OnTakeRewardDaily(3, 2);
    // Both events share the day key, one with the multiplier as text and one with the number 1.
    // LastEvent would show just the second.
    const std::vector<Json> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["params"], (Json{{"Day_0003", "x2"}}));
    EXPECT_EQ(events[1]["params"], (Json{{"Day_0003", 1}}));
    EXPECT_EQ(events[1]["event"], "DailyBonus");
}

TEST_F(GameAnalyticsEventsTest, GameplayEventsCarryTheDaysSinceTheFirstRunAndMinusOneForAnUnreadableDate) {
    // The extra hour makes the age 73 hours, which counts as 3 whole days and stays clear of the
    // edge.
    const std::string threeDaysAgo =
        local_date_text::Format(std::chrono::system_clock::now() - std::chrono::hours(24 * 3 + 1));
    ZudiDuveziviz& store = Store(R"({"dateFirstRun": ")" + threeDaysAgo + R"("})");
    Front();
    EXPECT_EQ(store.GetDaysFromFirstGameRun(), 3);
    z_GameplayAnalytics::ReportUnlockedReceipt("Hammer");
    EXPECT_EQ(LastEvent()["event"], "Unlocked");
    EXPECT_EQ(LastEvent()["params"], (Json{{"Receipt", {{"Hammer", "3"}}}}));

    store.model().dateFirstRun = "2020-11-25 10:00";  // written under another culture
    z_GameplayAnalytics::ReportSpeedUpBuilding("WaterMaker", "Ad");
    EXPECT_EQ(LastEvent()["params"], (Json{{"WaterMaker", {{"Ad", "-1"}}}}));
    // The minutes are passed in by the caller, so the unreadable date has no influence here.
    z_GameplayAnalytics::ReportRateUs(4, 2, 30);
    EXPECT_EQ(LastEvent()["params"], (Json{{"4", {{"openNumber", "2"}, {"minutesFromFirstGameRun", "30"}}}}));
}

TEST_F(GameAnalyticsEventsTest, TheFirstSurvivalGameIsMarkedOnlyOnceTheStoreHasStarted) {
    ZudiDuveziviz& store = Store();
    ZudiDuveziviz::ReportStartNewGame_Survival();
    EXPECT_EQ(LastEvent()["params"], Json::object()) << "before the country lookup ended";

    // Init makes progress as the app steps, so the task is let go and the test steps until the
    // store has started.
    store.Init().Forget();
    ASSERT_TRUE(StepUntil([&store] { return store.started(); }));
    EXPECT_FALSE(store.IsFirstStartApp());
    ZudiDuveziviz::ReportStartNewGame_Survival();
    // The first report after the start uses up the mark. The report made before the start did not,
    // or the mark would be absent here.
    EXPECT_EQ(LastEvent()["params"], (Json{{"FirstStartNewGame", ""}}));
    ZudiDuveziviz::ReportStartNewGame_Survival();
    EXPECT_EQ(LastEvent()["params"], Json::object());
}

TEST_F(GameAnalyticsEventsTest, AnEarlierRecordThatReportedTheFirstGameKeepsItReported) {
    ZudiDuveziviz& store = Store(R"({"newGameStarted": true})");
    // The older flag newGameStarted is stored as its opposite, so a true there becomes false here.
    EXPECT_FALSE(store.model().isFirstStartNewGame);
    EXPECT_TRUE(store.model().isNewUser);
}

TEST_F(GameAnalyticsEventsTest, PearlsFromAdsCountOnceStartedAndTheProfileIsReportedEitherWay) {
    ZudiDuveziviz& store = Store();
    store.UpdateProfileAdsPearls(5);
    EXPECT_EQ(LastEvent()["profile"], (Json{{"pearl_for_ad", {{"add", 5.0}}}, {"pearl", {{"set", 0.0}}}}));
    store.Init().Forget();
    ASSERT_TRUE(StepUntil([&store] { return store.started(); }));
    // The total moves only after the start: it was 0 after the first five pearls, and is now 5 and
    // not 10.
    store.UpdateProfileAdsPearls(5);
    EXPECT_EQ(LastEvent()["profile"]["pearl"], (Json{{"set", 5.0}}));
}

}  // namespace
}  // namespace monetization_test
