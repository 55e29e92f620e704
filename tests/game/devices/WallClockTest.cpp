/*
 * Checks the HUD's time, storage name and smelter receipt labels, then the hands of a wall clock,
 * all without a player or a real aim. The label tests call the controller's show methods and step
 * frames to follow fading and hiding. Both fixtures create a WeatherManager, whose cycle field is
 * the hour of day as a float, and tests write it directly to choose a time. While the weather
 * runs, cycle also moves on with each step, so checks on the hands after a step allow a small
 * margin.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ui/EnvironmentTextsContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/clock/Clock.hpp"
#include "game/ui/hud/EnvironmentTextController.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace devices_test {
namespace {

using Torvane::GameState;

// The HUD's environment line in play, with the world clock.
class EnvironmentTextsTest : public testing_support::AppTest {
protected:
    // Members are initialised before this body runs, so the game manager and weather already exist
    // when the texts are added. The controller is fetched after the first step in the InGame
    // state.
    EnvironmentTextsTest() {
        content::AddEnvironmentTexts(engine::ui::CreateUiObject("Hud"));
        manager.SetGameState(GameState::InGame);
        app().Step();
        texts = EnvironmentTextController::Instance();
    }
    bool NameShown() const { return texts->ChestNameUiText->timerText->gameObject().activeSelf(); }
    // Shows the time every frame for that long.
    void AimAtClock(float seconds) {
        // Calls ShowTime before each step, as a player who keeps aiming would, and stops once the
        // summed frame times reach the given seconds.
        for (float t = 0.0f; t < seconds; t += app().frameDeltaTime()) {
            texts->ShowTime();
            app().Step();
        }
    }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    WeatherManager& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    EnvironmentTextController* texts = nullptr;
};

TEST_F(EnvironmentTextsTest, TheTimeLabelReadsWholeHoursAndRoundedDownMinutes) {
    // Minutes are the fraction times 60, cut off: 13.09 gives 5.4 and shows 05, 23.99 gives 59.4
    // and shows 59 rather than rolling over to 24:00.
    const struct {
        float hour;
        const char* shown;
    } cases[] = {{7.5f, "07:30"}, {13.09f, "13:05"}, {0.0f, "00:00"}, {23.99f, "23:59"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        weather.cycle = c.hour;
        texts->ShowTime();
        app().Step();
        EXPECT_EQ(texts->CycleTimeUi->timerText->text(), c.shown);
    }
}

TEST_F(EnvironmentTextsTest, TheTimeFadesInHoldsFiveSecondsThenFadesOut) {
    // Half a second of aiming is enough for the fade-in to finish.
    AimAtClock(0.5f);
    EXPECT_NEAR(texts->CycleTimeUi->ColorTimerTextAlpha(), 1.0f, 1e-4f);
    app().StepSeconds(4.9f);
    EXPECT_NEAR(texts->CycleTimeUi->ColorTimerTextAlpha(), 1.0f, 1e-4f) << "held after the aim left";
    // About 5.5 s after the last ShowTime, so the hold is over and the fade has begun; one more
    // second must finish it.
    app().StepSeconds(0.6f);
    EXPECT_LT(texts->CycleTimeUi->ColorTimerTextAlpha(), 1.0f);
    app().StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(texts->CycleTimeUi->ColorTimerTextAlpha(), 0.0f);
}

TEST_F(EnvironmentTextsTest, AnotherStateHidesTheTimeAndThePanelAtOnce) {
    AimAtClock(0.5f);
    // Puts the panel into a shown state by hand, so that the state change has something to hide
    // besides the time.
    texts->SmelterReceiptsText->_forceVisible = 1.0f;
    texts->SmelterReceiptsText->_timerHide = 5.0f;
    manager.SetGameState(GameState::InventoryMenu);
    app().Step();
    EXPECT_FLOAT_EQ(texts->CycleTimeUi->ColorTimerTextAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(texts->SmelterReceiptsText->CanvasGroupAlpha(), 0.0f);
}

TEST_F(EnvironmentTextsTest, AStorageAimedAtForOneFrameShowsItsNameForATenthOfASecond) {
    texts->ShowChestName("Chest 3");
    // The text is set inside the call, before any frame runs.
    EXPECT_EQ(texts->ChestNameUiText->timerText->text(), "Chest 3");
    app().Step();
    EXPECT_TRUE(NameShown());
    app().StepSeconds(0.05f);
    EXPECT_TRUE(NameShown());
    // More than 0.15 s has now passed since the single call, beyond the tenth of a second the name
    // lasts.
    app().StepSeconds(0.1f);
    EXPECT_FALSE(NameShown());
}

TEST_F(EnvironmentTextsTest, EachShowHidesTheOtherTwoLabels) {
    AimAtClock(0.5f);
    // No step runs from here on: each show call has to switch off the label shown before it at
    // once, going from time to name to receipts and back to time.
    texts->ShowChestName("Chest");
    EXPECT_FALSE(texts->CycleTimeUi->gameObject().activeSelf());
    EXPECT_TRUE(NameShown());
    texts->ShowSmelterReceipts();
    EXPECT_FALSE(NameShown());
    EXPECT_TRUE(texts->SmelterReceiptsText->gameObject().activeSelf());
    texts->ShowTime();
    EXPECT_FALSE(texts->SmelterReceiptsText->gameObject().activeSelf());
}

// The wall clock's two hands on the world clock.
class WallClockTest : public testing_support::AppTest {
protected:
    // The hands hang under a separate face object, not under the clock piece, and are assigned
    // before the first step turns them.
    WallClockTest() {
        engine::SceneObject& face = engine::SceneObject::Create("Clock");
        clock.hoursArrow = engine::SceneObject::Create("Hours", &face.transform()).transform();
        clock.minutesArrow = engine::SceneObject::Create("Minutes", &face.transform()).transform();
    }

    WeatherManager& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    Clock& clock = engine::SceneObject::Create("ClockPiece").AddComponent<Clock>();
};

TEST_F(WallClockTest, TheHoursHandJumpsHourlyOnATwelveHourDial) {
    // Hours give 30 degrees per whole hour without wrapping, so 13.5 gives 13 * 30 = 390. Minutes
    // give the fraction times 360, so 7.25 gives 90.
    const struct {
        float hour;
        float hours, minutes;
    } cases[] = {{13.5f, 390.0f, 180.0f}, {7.25f, 210.0f, 90.0f}, {0.99f, 0.0f, 356.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        EXPECT_NEAR(Clock::HoursAngle(c.hour), c.hours, 1e-3f);
        // Multiplying the fraction by 360 also enlarges its float rounding error, hence the wider
        // tolerance.
        EXPECT_NEAR(Clock::MinutesAngle(c.hour), c.minutes, 1e-2f);
    }
}

TEST_F(WallClockTest, TheHandsTurnOnlyWhileTheWeatherRuns) {
    weather.cycle = 13.5f;
    app().Step();
    // The running clock moves on by a fraction of a degree of the minutes hand per frame.
    EXPECT_NEAR(clock.hoursArrow->localEulerAngles().z, 30.0f, 0.5f) << "390 degrees is one o'clock";
    EXPECT_NEAR(clock.minutesArrow->localEulerAngles().z, 180.0f, 0.5f);
    weather.SetPause(true);
    // A running clock would turn the hours hand to 15 * 30 = 450, read as 90 degrees, so staying
    // at 30 shows that the pause holds it.
    weather.cycle = 15.0f;
    app().Step();
    EXPECT_NEAR(clock.hoursArrow->localEulerAngles().z, 30.0f, 0.5f);
}

}  // namespace
}  // namespace devices_test
