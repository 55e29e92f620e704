/*
 * Checks the game clock and the time helpers around it against a frame fixed at 0.25 seconds, so
 * that each expected number can be worked out from the count of steps. Stepping the app drives the
 * clock, which passes game-time deltas on to the updatables, while timeouts, curves and the time
 * scale control are read directly after the steps.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "game/utils/legacy/NumberText.hpp"
#include "game/utils/time/z_BaseGameTimeUpdatable.hpp"
#include "game/utils/time/z_GameTime.hpp"
#include "game/utils/time/z_TimeScaleControl.hpp"
#include "game/utils/time/z_Timeout.hpp"
#include "game/utils/time/z_ValueOverTime.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class Counter : public z_BaseGameTimeUpdatable {
public:
    // Sums the deltas, so the total can be compared with the clock's own time.
    void GameTimeUpdate(float gameDelta) override { total += gameDelta; }
    float total = 0.0f;
};

class GameTimeTest : public testing_support::AppTest {
protected:
    GameTimeTest() { app().SetFrameDeltaTime(0.25f); }
    z_GameTime& clock() { return *z_GameTime::Instance(); }
};

TEST_F(GameTimeTest, RunsSpeedTimesTheScaledFrameTimeTimesTheScaleAgain) {
    clock().active = true;
    auto& counter = engine::SceneObject::Create("Counter").AddComponent<Counter>();
    app().time().SetTimeScale(2.0f);

    app().Step(4);  // one real second

    // The scale counts twice: 1 real second x 2 for the scaled frame time x 2 again x a speed of
    // 60 gives 240.
    EXPECT_FLOAT_EQ(clock().time(), 240.0f);
    EXPECT_FLOAT_EQ(counter.total, 240.0f);
}

TEST_F(GameTimeTest, StandsStillUntilActiveAndStartsFromStartTime) {
    clock().startTime = 100.0f;
    // Nothing sets active here, so the two steps add no time to the start value.
    app().Step(2);
    EXPECT_FLOAT_EQ(clock().time(), 100.0f);
}

TEST_F(GameTimeTest, SkipTimeAdvancesEnabledUpdatablesOnly) {
    auto& counter = engine::SceneObject::Create("On").AddComponent<Counter>();
    auto& off = engine::SceneObject::Create("Off").AddComponent<Counter>();
    off.SetEnabled(false);
    // The clock has not been made active either, so a skip moves time even while the clock stands
    // still.
    clock().SkipTime(3600.0f);
    EXPECT_FLOAT_EQ(counter.total, 3600.0f);
    EXPECT_FLOAT_EQ(off.total, 0.0f);
    EXPECT_FLOAT_EQ(clock().time(), 3600.0f);
}

struct DayCase {
    float hours;
    bool isDay;
    z_GameTimeDayState state;
};

// GoogleTest calls this to print the parameter, so a failing case is named by its hour.
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.hours << " h";
}

class DayCases : public GameTimeTest, public testing::WithParamInterface<DayCase> {};

TEST_P(DayCases, SplitsTheDay) {
    // Two whole days are added to show that the day state depends on the hour alone while day()
    // counts the full days.
    clock().SetTime(z_GameTime::HourToGameTime(GetParam().hours) + 2 * z_GameTime::DayLength);
    EXPECT_EQ(clock().isDay(), GetParam().isDay);
    EXPECT_EQ(clock().dayState(), GetParam().state);
    EXPECT_EQ(clock().day(), 2);
}

// The hours sit on the limits: 6 is already day and Morning. At 22 the state is Night although
// isDay() still holds, so the two do not switch at the same hour.
INSTANTIATE_TEST_SUITE_P(Hours, DayCases,
                         testing::Values(DayCase{3, false, z_GameTimeDayState::Night},
                                         DayCase{6, true, z_GameTimeDayState::Morning},
                                         DayCase{12.5f, true, z_GameTimeDayState::Afternoon},
                                         DayCase{18, true, z_GameTimeDayState::Evening},
                                         DayCase{22, true, z_GameTimeDayState::Night},
                                         DayCase{23, false, z_GameTimeDayState::Night}));

TEST_F(GameTimeTest, FixedStartTimesAndConversions) {
    // Night starts at 22 h: 22 x 3600 = 79200.
    EXPECT_FLOAT_EQ(z_GameTime::GetStartTimeForDayState(z_GameTimeDayState::Night), 79200.0f);
    EXPECT_FLOAT_EQ(z_GameTime::GetStartTimeForDayState(static_cast<z_GameTimeDayState>(9)), 0.0f);
    EXPECT_FLOAT_EQ(clock().FromGameToReal(120.0f), 2.0f);
    // One hour before zero, dayTime() keeps its sign instead of wrapping to 23 h, and day() rounds
    // down to -1 rather than towards zero.
    clock().SetTime(-3600.0f);
    EXPECT_FLOAT_EQ(clock().dayTime(), -3600.0f);
    EXPECT_EQ(clock().day(), -1);
}

TEST_F(GameTimeTest, ATimeoutElapsesStrictlyAfterItsDeadline) {
    z_Timeout fresh;
    EXPECT_FALSE(fresh.IsElapsed());
    app().Step();
    EXPECT_TRUE(fresh.IsElapsed());
    EXPECT_FLOAT_EQ(fresh.elapsedNormalized(), -0.25f);

    z_Timeout timeout;
    timeout.Restart(0.5f);
    EXPECT_FLOAT_EQ(timeout.elapsedNormalized(), -1.0f);
    // Two frames of 0.25 s land exactly on the 0.5 s deadline. elapsed() is then 0, which does not
    // yet count as elapsed; the next frame does.
    app().Step(2);
    EXPECT_FALSE(timeout.IsElapsed());
    EXPECT_FLOAT_EQ(timeout.elapsed(), 0.0f);
    app().Step();
    EXPECT_TRUE(timeout.IsElapsed());
}

TEST_F(GameTimeTest, AValueOverTimeHoldsItsEndOrLoops) {
    z_ValueOverTime value;
    value.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    value.ratioX = 1.0f;
    value.ratioY = 10.0f;
    value.Start();
    app().Step(6);  // 1.5 s
    // At 1.5 s the curve is past its 1-second length and holds its end, 1 x 10. Looped, the same
    // moment falls at 0.5 of the curve and gives 5.
    EXPECT_FLOAT_EQ(value.Evaluate(), 10.0f);
    value.looped = true;
    EXPECT_FLOAT_EQ(value.Evaluate(), 5.0f);
}

TEST_F(GameTimeTest, TheTimeScaleControlPausesResumesAndNeverGoesBelowZero) {
    app().application().isDevelopmentBuild = true;
    auto& control = engine::SceneObject::Create("Control").AddComponent<z_TimeScaleControl>();
    app().time().SetTimeScale(0.5f);
    // The second step lets a frame pass with the key up, so that pressing the same key again
    // counts as a new press.
    const auto press = [&](engine::KeyCode key) {
        engine::ScriptedInput::PressKey(key);
        app().Step();
        engine::ScriptedInput::ReleaseKey(key);
        app().Step();
    };

    press(control.pauseKeyCode);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(control.prevTimeScale, 0.5f);
    press(control.pauseKeyCode);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.5f);

    // Control stays held for the rest of the test. Plus then takes the scale from 0 to 1, and the
    // same step down from 0.5 would have given -0.5, so the 0 is the lower limit at work.
    engine::ScriptedInput::PressKey(engine::KeyCode::LeftControl);
    press(control.minusKeyCode);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 0.0f);
    press(control.plusKeyCode);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 1.0f);

    control.showOnScreen = true;
    app().time().SetTimeScale(2.0f);
    EXPECT_EQ(control.ScreenText(), "2.00x - " + number_text::Fixed(app().time().time(), 2));
    // Destroying the control puts the scale back to 1, from the 2 set above.
    engine::DestroyImmediate(control);
    EXPECT_FLOAT_EQ(app().time().timeScale(), 1.0f);
}

}  // namespace
