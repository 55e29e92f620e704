/*
 * Checks when the trader's raft is scheduled, sent and called off. Reaching level 10 or the clock
 * sets up a visit, TradeDovoSchedule then counts down and sets the raft moving, and a despawn or a
 * call on the TransportManager clears it all again. ScheduleWorld builds one game with the pieces
 * that chain touches, and Fresh replaces both game and world for a case, so no state carries over.
 * The tests change the schedule, raft or player, step the app and read back the flags and the
 * indicator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "content/trade/TradeContent.hpp"
#include "content/transport/TransportContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/IndicatorController.hpp"
#include "game/ui/hud/TradeDovoIndicator.hpp"
#include "game/world/TransportManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace trade_schedule_test {

using shark_test::SharkPeer;
using Torvane::UI::TradeDovoIndicator;

// The raft scene's transport manager with the trader's schedule, a still clock at the hour and
// day given, the HUD's trade-raft indicator and a player of the level given.
struct ScheduleWorld {
    ScheduleWorld(SharkPeer& peer, int32_t level, float hour, int32_t day) {
        engine::App& app = peer.app();
        content::RegisterTransports(app);
        engine::SceneObject::Create("Raft").AddComponent<Torvane::Dovo::ZaduDevudid>();
        weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
        weather->cycle = hour;
        weather->days = day;
        // With the clock held, the hour and day stay as given however many seconds a test steps;
        // the day mark read in the countdown test relies on that.
        weather->pause = true;
        indicator = engine::SceneObject::Create("TradeIndicator").AddComponent<TradeDovoIndicator>();
        indicator->SetIsActive(false);
        BaseUIManager::Instance()->IndicatorController->TradeDovoIndicator = indicator;
        player = peer.Swimmer({0.0f, 0.0f, 0.0f}, true);
        // The starting level is set before the schedule is added below, so a player who begins at
        // level 12 does not reach level 10 while the schedule exists.
        player->Stats->SetPlayerLevel(level, false);
        player->Stats->SetEnabled(false);
        engine::SceneObject& managers = engine::SceneObject::Create("Transports");
        content::AddTransportManager(managers);
        schedule = managers.GetComponent<TradeDovoSchedule>();
        manager = managers.GetComponent<TransportManager>();
    }

    engine::Ref<WeatherManager> weather;
    engine::Ref<TradeDovoIndicator> indicator;
    engine::Ref<Player> player;
    engine::Ref<TradeDovoSchedule> schedule;
    engine::Ref<TransportManager> manager;
};

class TradeDovoScheduleTest : public shark_test::SharkWorldTest {
protected:
    ScheduleWorld& Fresh(int32_t level, float hour, int32_t day) {
        // The old ScheduleWorld refers to objects of the old game, so it is dropped before that
        // game is replaced. References from an earlier Fresh end here too.
        schedule_.reset();
        world_ = std::make_unique<SharkPeer>();
        schedule_ = std::make_unique<ScheduleWorld>(*world_, level, hour, day);
        return *schedule_;
    }

    std::unique_ptr<ScheduleWorld> schedule_;
};

TEST_F(TradeDovoScheduleTest, ReachingLevelTenSchedulesAVisitInThirtySecondsAtAnyHour) {
    struct Case {
        const char* name;
        int32_t from, to;
        bool scheduled;
    };
    const Case cases[] = {
        {"reaching level 10", 9, 10, true},
        {"reaching level 11", 10, 11, false},
        {"staying below level 10", 8, 9, false},
    };
    for (const Case& c : cases) {
        // At nine in the morning of day 0 the five o'clock rule cannot apply, so a visit can come
        // from the level alone.
        ScheduleWorld& w = Fresh(c.from, 9.0f, 0);
        w.player->Stats->SetPlayerLevel(c.to, true);
        // Read before a frame has run: SetPlayerLevel itself must set up the visit, and the timer
        // still holds the whole delay.
        EXPECT_EQ(w.schedule->timeSpawnedSetup, c.scheduled) << c.name;
        if (c.scheduled) {
            EXPECT_FLOAT_EQ(w.schedule->timerSpawn, TradeDovoSchedule::kArrivalDelay) << c.name;
        }
        world_->app().Step();
        EXPECT_EQ(w.indicator->IsActive(), c.scheduled) << c.name;
    }
}

TEST_F(TradeDovoScheduleTest, AtFiveInTheAfternoonAVisitComesOnceTwoDaysHavePassedSinceTheLastOne) {
    struct Case {
        const char* name;
        float hour;
        int32_t day;
        int32_t lastSetOut;
        bool scheduled;
    };
    // A visit needs an hour of at least 17 and a day at least 2 after the last setting out: 7 - 5
    // = 2 passes, 6 - 5 = 1 does not, and 16.9 fails although 2 - 0 is enough.
    const Case cases[] = {
        {"day 1", 17.5f, 1, 0, false},
        {"day 2", 17.0f, 2, 0, true},
        {"day 2 at four", 16.9f, 2, 0, false},
        {"day 6 after a visit on day 5", 17.0f, 6, 5, false},
        {"day 7 after a visit on day 5", 17.0f, 7, 5, true},
    };
    for (const Case& c : cases) {
        ScheduleWorld& w = Fresh(12, c.hour, c.day);
        w.schedule->tradeShipDovo->dayOfGameSpawned = c.lastSetOut;
        world_->app().Step();
        EXPECT_EQ(w.schedule->timeSpawnedSetup, c.scheduled) << c.name;
    }
}

TEST_F(TradeDovoScheduleTest, TheCountdownWaitsOutsidePlayAndThenSendsTheRaftMarkedWithTheDay) {
    ScheduleWorld& w = Fresh(12, 9.0f, 4);
    w.schedule->SetSpawnTraderAfter(1.0f);
    world_->game().ChangeState(Torvane::GameState::DialogWindow);
    // Three seconds is well past the one-second countdown, so a timer that ran on behind the
    // window would have sent the raft by now.
    StepSeconds(3.0f);
    EXPECT_TRUE(w.schedule->timerSpawnStarted) << "a window holds the countdown";
    EXPECT_FALSE(w.schedule->tradeShipDovo->IsMoving());
    world_->game().ChangeState(Torvane::GameState::InGame);
    StepSeconds(1.5f);
    EXPECT_TRUE(w.schedule->spawned);
    EXPECT_TRUE(w.schedule->tradeShipDovo->IsMoving());
    EXPECT_EQ(w.schedule->tradeShipDovo->dayOfGameSpawned, 4);
    // Despawned by hand instead of sailing its path to the end; the schedule has to learn of it
    // from the raft, clear both flags and hide the indicator.
    w.schedule->tradeShipDovo->Despawn();
    EXPECT_FALSE(w.schedule->timeSpawnedSetup) << "the despawn ends the visit";
    EXPECT_FALSE(w.schedule->spawned);
    EXPECT_FALSE(w.indicator->IsActive());
}

TEST_F(TradeDovoScheduleTest, ContinuingOrLeavingTheWorldCallsOffTheVisit) {
    struct Case {
        const char* name;
        std::function<void(TransportManager&)> leave;
    };
    const Case cases[] = {
        {"a slot continued", [](TransportManager& manager) { manager.OnContinueSaveGame(); }},
        {"the trader disabled", [](TransportManager& manager) { manager.DisableTradeDovo(); }},
    };
    for (const Case& c : cases) {
        ScheduleWorld& w = Fresh(12, 9.0f, 4);
        w.schedule->SetSpawnTraderAfter(0.5f);
        StepSeconds(1.0f);
        // Asserted so that the checks below mean something: a raft that had never set out would
        // also be found not moving.
        ASSERT_TRUE(w.schedule->tradeShipDovo->IsMoving()) << c.name;
        c.leave(*w.manager);
        EXPECT_FALSE(w.schedule->tradeShipDovo->IsMoving()) << c.name;
        EXPECT_FALSE(w.schedule->tradeShipDovo->IsActive()) << c.name;
        EXPECT_FALSE(w.schedule->timeSpawnedSetup || w.schedule->spawned) << c.name;
        EXPECT_FALSE(w.indicator->IsActive()) << c.name;
    }
}

}  // namespace trade_schedule_test
