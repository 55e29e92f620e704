/*
 * Checks the weather's clock, rain, network stream, saved record, photo mode and room calls
 * against fixed numbers. The fixture holds one WeatherManager, and its clock advances as a test
 * steps the app in quarter-second frames. Stream tests pass value arrays straight through
 * OnSerializeView, so writer and reader run without a connection. Expected clock times follow from
 * two rates, 0.25 by day and 0.5 by night: an hour takes 24 / rate seconds, that is 96 or 48.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/serial/Record.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace world_test {
namespace {

constexpr float kFrameSeconds = 0.25f;

// A weather of its own on a quarter-second frame, offline.
class WeatherManagerTest : public testing_support::AppTest {
protected:
    WeatherManagerTest() {
        engine::AppOptions options = testing_support::TestAppOptions(data_.path());
        options.frameDeltaTime = kFrameSeconds;
        // Assigns the inherited app anew to get the longer frame. It has to be current before
        // Weather() creates an object.
        app_ = std::make_unique<engine::App>(options);
        app_->log().SetStderr(false);
        // Capture starts before a test can cause a warning, so that log().Contains has something
        // to search.
        app_->log().StartCapture();
        app_->MakeCurrent();
    }
    // Rounds to whole frames: 4 s is 16 frames, and a span under 0.125 s steps none.
    void StepSeconds(float seconds) { app().Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }
    WeatherManager& Weather() {
        // Created on first use, so a test can set remote variables before construction reads them.
        if (!weather_) weather_ = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
        return *weather_;
    }
    // The values a written stream record carries.
    engine::ObjectArray Written() {
        engine::ViewStream stream = engine::ViewStream::ForWriting();
        // Writing has a side effect: the whole part of the wave time is remembered, so a second
        // call can give the short record.
        Weather().OnSerializeView(stream, {});
        return stream.values();
    }
    void Read(engine::ObjectArray values) {
        engine::ViewStream stream = engine::ViewStream::ForReading(std::move(values));
        Weather().OnSerializeView(stream, {});
    }

    engine::Ref<WeatherManager> weather_;
};

TEST_F(WeatherManagerTest, ConstructionTakesTheSpecifiedValuesAndTheRemoteRates) {
    // The day value 0.5 differs from the 0.25 that applies without variables, so finding it shows
    // that the variable was read.
    RemoteConfig::SetVariables({{"HoursSeconds_Day", "0.5"}, {"HoursSeconds_Night", "not a number"}});
    WeatherManager& weather = Weather();
    EXPECT_FLOAT_EQ(weather.cycle, 12.0f);
    EXPECT_FLOAT_EQ(weather.west, 0.5f);
    EXPECT_FLOAT_EQ(weather.cloudiness, 0.5f);
    EXPECT_FLOAT_EQ(weather.rainess, 0.5f);
    EXPECT_FLOAT_EQ(weather.waveHeightMultiplyer, 1.0f);
    EXPECT_EQ(weather.DaysLive(), 0);
    EXPECT_TRUE(weather.nextDayDoOnce);
    EXPECT_EQ(weather.weatherRain, ::WeatherRain::None);
    EXPECT_FLOAT_EQ(weather.hoursInSecondsDay, 0.5f);
    EXPECT_FLOAT_EQ(weather.hoursInSecondsNight, 0.5f) << "a damaged variable keeps its default";
    EXPECT_TRUE(log().Contains("HoursSeconds_Night is not a number", engine::LogLevel::Warning));
}

TEST_F(WeatherManagerTest, TheDayRateRunsStrictlyBetweenFiveAndEighteen) {
    WeatherManager& weather = Weather();
    struct Case {
        float hour;
        float rate;
    };
    for (const Case& c : {Case{4.99f, 0.5f}, Case{5.0f, 0.5f}, Case{5.01f, 0.25f}, Case{12.0f, 0.25f},
                          Case{17.99f, 0.25f}, Case{18.0f, 0.5f}, Case{23.5f, 0.5f}}) {
        EXPECT_FLOAT_EQ(weather.GetHourInSeconds(c.hour), c.rate) << c.hour;
        // The whole hour runs at the rate of its first moment: 4.99 to 5.99 takes 24 / 0.5 = 48 s,
        // although nearly all of it lies in the day.
        EXPECT_FLOAT_EQ(weather.GameHourToSeconds(c.hour, c.hour + 1.0f), 24.0f / c.rate) << c.hour;
    }
    // Two steps, from 6 and from 7, cost 96 s each.
    EXPECT_FLOAT_EQ(weather.GameHourToSeconds(6.0f, 7.5f), 192.0f) << "a final part-hour counts whole";
    // Steps starting at 0 to 5 and 18 to 23 are night, those at 6 to 17 are day, which gives 1,728
    // s.
    EXPECT_FLOAT_EQ(weather.GameHourToSeconds(0.0f, 24.0f), 12 * 96.0f + 12 * 48.0f)
        << "whole steps from midnight: 5:00 runs at the night rate";
}

TEST_F(WeatherManagerTest, AFullDayOfTheClockTakesTheDayAndTheNightTogetherAndCountsOneDay) {
    WeatherManager& weather = Weather();
    weather.cycle = 0.0f;
    weather.nextDayDoOnce = false;              // this midnight's day change is done
    // The running clock gets 13 day hours, not 12, because it changes rate just after 5:00 instead
    // of at the next whole step. The total is 1,776 s, 48 more than GameHourToSeconds gives.
    const float day = 13 * 96.0f + 11 * 48.0f;  // 1,248 s of day and 528 s of night
    // Two seconds short of midnight is 2 / 48, about 0.042 of an hour, so the clock reads about
    // 23.96. The next four seconds carry it equally far past midnight.
    StepSeconds(day - 2.0f);
    EXPECT_GT(weather.cycle, 23.9f) << "not yet round";
    EXPECT_EQ(weather.DaysLive(), 0);
    StepSeconds(4.0f);
    EXPECT_LT(weather.cycle, 0.1f);
    // Runs about one more hour, so a day change repeated on later frames would push the count
    // above 1.
    StepSeconds(50.0f);
    EXPECT_EQ(weather.DaysLive(), 1) << "one day change per midnight";
}

TEST_F(WeatherManagerTest, ThePausedClockStandsAndDoesNotCountDays) {
    WeatherManager& weather = Weather();
    weather.cycle = 0.0f;
    weather.nextDayDoOnce = false;
    weather.pause = true;
    // A running clock would gain 12 / 48 = 0.25 of an hour here.
    StepSeconds(12.0f);
    EXPECT_FLOAT_EQ(weather.cycle, 0.0f);
    EXPECT_EQ(weather.DaysLive(), 0);
}

TEST_F(WeatherManagerTest, TheStreamWritesAFullRecordWhenTheWaveTimeCrossesAWholeNumberElseAShortOne) {
    WeatherManager& weather = Weather();
    // 13.25 and 0.125 are exact in binary, so they are true ties when rounded to one and two
    // decimals and go to the even digit. The current cloudiness is sent unrounded.
    weather.cycle = 13.25f;
    weather.cloudiness = 0.4321f;
    weather.nextCloudiness = 0.125f;
    weather.kestrixTime = 42.75f;
    weather.days = 3;
    weather.rainStart = 9;
    weather.rainEnd = 14;
    weather.randomizeCloudiness = true;
    weather.snow = true;
    const engine::ObjectArray full = Written();
    ASSERT_EQ(full.size(), 9u);
    EXPECT_EQ(*full[0].As<uint8_t>(), 0);
    EXPECT_FLOAT_EQ(*full[1].As<float>(), 13.2f) << "the hour to one decimal, halves to even";
    EXPECT_FLOAT_EQ(*full[2].As<float>(), 0.4321f);
    EXPECT_FLOAT_EQ(*full[3].As<float>(), 0.12f);
    EXPECT_EQ(*full[4].As<int32_t>(), 42);
    EXPECT_EQ(*full[5].As<int32_t>(), 3);
    EXPECT_EQ(*full[6].As<int32_t>(), 9);
    EXPECT_EQ(*full[7].As<int32_t>(), 14);
    EXPECT_EQ(*full[8].As<uint8_t>(), 0b1010) << "pause, randomize, thunder, snow from bit 0";

    // Still 42 as a whole number, so the record shrinks to the kind byte 1 and the cloudiness.
    weather.kestrixTime = 42.9f;
    const engine::ObjectArray brief = Written();
    ASSERT_EQ(brief.size(), 2u);
    EXPECT_EQ(*brief[0].As<uint8_t>(), 1);
    EXPECT_FLOAT_EQ(*brief[1].As<float>(), 0.4321f);
}

TEST_F(WeatherManagerTest, AReaderTakesBothRecordsAndIgnoresAnyOtherLayout) {
    WeatherManager& weather = Weather();
    // The types are spelled out because the reader depends on them. Flags 0b0101 set bit 0, pause,
    // and bit 2, thunder.
    Read({uint8_t{0}, 20.5f, 0.3f, 0.7f, int32_t{17}, int32_t{6}, int32_t{4}, int32_t{8}, uint8_t{0b0101}});
    EXPECT_FLOAT_EQ(weather.cycle, 20.5f);
    EXPECT_FLOAT_EQ(weather.nextCloudiness, 0.7f);
    EXPECT_FLOAT_EQ(weather.kestrixTime, 17.0f);
    EXPECT_EQ(weather.days, 6);
    EXPECT_EQ(weather.rainStart, 4);
    EXPECT_EQ(weather.rainEnd, 8);
    EXPECT_TRUE(weather.pause);
    EXPECT_TRUE(weather.thunder);
    EXPECT_FALSE(weather.randomizeCloudiness);
    Read({uint8_t{1}, 0.9f});
    EXPECT_FLOAT_EQ(weather.cloudiness, 0.9f);

    // Each record carries values unlike the current 20.5 and 0.9, so taking even part of one would
    // show. In the last, 1.5f stands where the int32_t wave time belongs.
    const std::vector<engine::ObjectArray> ignored = {
        {uint8_t{2}, 0.1f},
        {uint8_t{0}, 1.0f, 0.1f},                                                              // cut short
        {uint8_t{0}, 1.0f, 0.1f, 0.1f, 1.5f, int32_t{1}, int32_t{1}, int32_t{1}, uint8_t{0}},  // a wrong type
    };
    for (const engine::ObjectArray& values : ignored) Read(values);
    EXPECT_FLOAT_EQ(weather.cycle, 20.5f);
    EXPECT_FLOAT_EQ(weather.cloudiness, 0.9f);
    EXPECT_TRUE(log().Contains("weather stream record of an unknown layout", engine::LogLevel::Warning));
}

TEST_F(WeatherManagerTest, AnInfiniteWaveTimeStreamsAsTheLowestInteger) {
    WeatherManager& weather = Weather();
    weather.kestrixTime = std::numeric_limits<float>::infinity();
    const engine::ObjectArray full = Written();
    ASSERT_EQ(full.size(), 9u);
    // A plain cast of infinity to int32_t is undefined in C++, so the test pins the result to one
    // value.
    EXPECT_EQ(*full[4].As<int32_t>(), std::numeric_limits<int32_t>::min());
}

TEST_F(WeatherManagerTest, TheSavedRecordHasTheSpecifiedMembersInOrder) {
    const std::string json = engine::SerializeRecord(Weather().GetModelSave());
    // Keys are matched letter for letter, so their spelling is part of the saved format and
    // renaming one fails here.
    const std::vector<std::string> members = {"cycle",
                                              "days",
                                              "rain",
                                              "rainy",
                                              "snow",
                                              "rainStart",
                                              "raindEnd",
                                              "cloudiness",
                                              "rainess",
                                              "hourInSeconds",
                                              "randomCloundines",
                                              "west",
                                              "windSpeed",
                                              "kestrixTime",
                                              "thunder",
                                              "timeSpawnThunder",
                                              "timeSpawnLightningDovo",
                                              "timeSpawnLightningShark",
                                              "lightningAttackShark"};
    size_t at = 0;
    for (const std::string& member : members) {
        // The quotes keep rain from matching rainy or rainStart. The search resumes at the
        // previous key, so a key that moved ahead of it is not found.
        const size_t found = json.find("\"" + member + "\"", at);
        ASSERT_NE(found, std::string::npos) << member << " in order in " << json;
        at = found;
    }
}

TEST_F(WeatherManagerTest, ALoadedWorldIsDryForTheRestOfItsDayUnlessTheSavedHourIsTheWindowStart) {
    struct Case {
        float hour;
        bool keepsRain;
    };
    // Both hours lie inside the window 10 to 15, yet 10.5 loads dry. One component takes both
    // records in turn, so the second load also has to clear the rain left on by the first.
    for (const Case& c : {Case{10.0f, true}, Case{10.5f, false}}) {
        BSIWeatherStats record;
        record.cycle = c.hour;
        record.rainStart = 10;
        record.raindEnd = 15;
        record.rain = true;
        record.thunder = true;
        record.rainy = true;
        record.rainess = 0.9f;
        record.days = 4;
        Weather().LoadWeather(record);
        EXPECT_EQ(Weather().rain, c.keepsRain) << c.hour;
        EXPECT_EQ(Weather().thunder, c.keepsRain) << c.hour;
        EXPECT_FALSE(Weather().rainy) << "a sequence starts it again";
        EXPECT_FLOAT_EQ(Weather().rainess, c.keepsRain ? 0.9f : 0.2f) << c.hour;
        EXPECT_EQ(Weather().DaysLive(), 4);
    }
}

TEST_F(WeatherManagerTest, RainAlwaysRainsFromTheFirstFrameAndOffLeavesTheFlag) {
    WeatherManager& weather = Weather();
    GameConfig options;
    options.WeatherRain = ::WeatherRain::Always;
    weather.StartNewGameWith(options);
    StepSeconds(kFrameSeconds);
    EXPECT_TRUE(weather.rain);
    EXPECT_EQ(weather.rainStart, 0);
    EXPECT_EQ(weather.rainEnd, 24);
    EXPECT_TRUE(weather.HasRain());

    options.WeatherRain = ::WeatherRain::Off;
    // Set again so that the check rests on the second StartNewGameWith alone; no frame runs after
    // it.
    weather.rain = true;
    weather.StartNewGameWith(options);
    EXPECT_TRUE(weather.rain) << "the roll of Off leaves the flag as it was";
}

TEST_F(WeatherManagerTest, TheRainRampCountsAsRainOnlyAboveItsLevel) {
    WeatherManager& weather = Weather();
    // Flag and window already say rain, so the first HasRain is false because of this level alone.
    weather.rainess = 0.2f;
    weather.rain = true;
    weather.rainStart = 0;
    weather.rainEnd = 24;
    weather.RainStartEditor();
    EXPECT_FALSE(weather.HasRain());
    StepSeconds(1.0f);
    EXPECT_GT(weather.rainess, 0.2f);
    // With the first second this makes 16 s, by which time the ramp has stopped at 0.9 without
    // running past it.
    StepSeconds(15.0f);
    EXPECT_FLOAT_EQ(weather.rainess, 0.9f);
    EXPECT_TRUE(weather.HasRain());
    weather.RainEndEditor();
    StepSeconds(15.0f);
    EXPECT_FLOAT_EQ(weather.rainess, 0.2f);
}

TEST_F(WeatherManagerTest, PhotoModeCyclesItsChoicesAndGivesTheKeptWeatherBack) {
    WeatherManager& weather = Weather();
    weather.cycle = 14.0f;
    weather.rainy = true;
    weather.rainess = 0.9f;
    // Hour and rainStart are equal, the case in which a loaded record keeps its rain; the flag is
    // expected back at the end.
    weather.rainStart = 14;
    weather.rain = true;
    // Entering replaces the visible fields with a sunny 8:00 and sets the real weather aside until
    // ExitMode.
    PhotoMode::EnterMode().Raise();
    EXPECT_FLOAT_EQ(weather.cycle, 8.0f);
    EXPECT_FALSE(weather.rainy) << "sunny";
    EXPECT_TRUE(weather.HasRain()) << "answered from the kept weather";
    const std::vector<std::pair<WeatherManager::WeatherPhotoMode, bool>> weathers = {
        {WeatherManager::WeatherPhotoMode::Cloudly, false},
        {WeatherManager::WeatherPhotoMode::Rainy, true},
        {WeatherManager::WeatherPhotoMode::Snowing, true},
        {WeatherManager::WeatherPhotoMode::Thunder, true},
        {WeatherManager::WeatherPhotoMode::Sunny, false}};
    // Each raise moves one choice on from Sunny, and the fifth wraps round to it. The rainy flag
    // is on for snow and thunder too.
    for (const auto& [choice, wet] : weathers) {
        PhotoMode::PropertiesChanged().Raise(PhotoModeProperty::Weather);
        EXPECT_EQ(weather.CurrentWeatherPhotoMode(), choice);
        EXPECT_EQ(weather.rainy, wet);
    }
    // The hour was set to 8 on entry, so 12 comes first and the fourth raise returns to 8.
    for (float hour : {12.0f, 17.0f, 23.0f, 8.0f}) {
        PhotoMode::PropertiesChanged().Raise(PhotoModeProperty::DayCycle);
        EXPECT_FLOAT_EQ(weather.cycle, hour);
    }
    // A running clock would add about 0.02 of an hour, enough to fail the float comparison.
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(weather.cycle, 8.0f) << "the clock stands in photo mode";
    PhotoMode::ExitMode().Raise();
    EXPECT_FLOAT_EQ(weather.cycle, 14.0f);
    EXPECT_TRUE(weather.rain);
    // The last hour picked was 8, but with 14:00 restored the choice reads Afternoon.
    EXPECT_EQ(weather.CurrentDayCyclePhotoMode(), WeatherManager::DayCyclePhotoMode::Afternoon);
}

TEST_F(WeatherManagerTest, TheRoomCallsAreTakenOnlyFromTheOwnerOfTheView) {
    WeatherManager& weather = Weather();
    constexpr int32_t kOwner = 1;
    struct Case {
        std::string method;
        engine::ObjectArray arguments;
    };
    // Arguments follow each method's parameter order. Enumerators travel as int32_t, so the final
    // 2 of RPC_InitParams arrives as WeatherRain::Often.
    const std::vector<Case> cases = {
        {"RPC_RainStart", {0.8f, true, false, false}},
        {"RPC_RainEnd", {0.3f, false, false}},
        {"RPC_InitParams", {0.25f, int32_t{1}, int32_t{3}, int32_t{2}}},
        {"RPC_OnThunderHit", {int32_t{7}}},
    };
    for (const Case& c : cases) {
        engine::MessageInfo info;
        // Both calls pass the same arguments, so the sender's number alone decides between
        // NotAllowed and Called.
        info.sender.actorNumber = 2;
        EXPECT_EQ(weather.rpcTable().Invoke(weather, c.method, c.arguments, info, kOwner, kOwner, 3),
                  engine::RpcOutcome::NotAllowed)
            << c.method;
        info.sender.actorNumber = kOwner;
        EXPECT_EQ(weather.rpcTable().Invoke(weather, c.method, c.arguments, info, kOwner, kOwner, 3),
                  engine::RpcOutcome::Called)
            << c.method;
    }
    EXPECT_FLOAT_EQ(weather.west, 0.25f);
    EXPECT_EQ(weather.weatherRain, ::WeatherRain::Often);
}

TEST_F(WeatherManagerTest, InitParamsOutOfRangeChangeNothing) {
    WeatherManager& weather = Weather();
    // Only the day cycle 77 is out of range, yet the valid 0.3 and Rare must not be stored either:
    // the call takes all its values or none. It is made directly, so the owner check plays no
    // part.
    weather.RPC_InitParams(0.3f, static_cast<::DayCycle>(77), ::WeatherCloudness::Normal,
                           ::WeatherRain::Rare);
    EXPECT_FLOAT_EQ(weather.west, 0.5f);
    EXPECT_EQ(weather.weatherRain, ::WeatherRain::None);
    EXPECT_TRUE(log().Contains("RPC_InitParams with values out of range", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace world_test
