#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

#define Z_GAME_TIME_DAY_STATES(X) X(Morning, 0) X(Afternoon, 1) X(Evening, 2) X(Night, 3)
DRIFTWOOD_ENUM(z_GameTimeDayState, int32_t, Z_GAME_TIME_DAY_STATES)
#undef Z_GAME_TIME_DAY_STATES

// A game clock that runs `speed` game seconds per real second while `active`, scaled by the time
// scale, and advances every enabled z_BaseGameTimeUpdatable with it.
class z_GameTime : public z_Singleton<z_GameTime> {
public:
    static constexpr int SecondsInMinute = 60;
    static constexpr int MinutesInHour = 60;
    static constexpr int HoursInDay = 24;
    static constexpr int DayLength = 86400;

    float time() const { return time_; }
    void SetTime(float gameTime) { time_ = gameTime; }
    void Restart() { time_ = 0.0f; }
    // Adds to the clock and advances every updatable by that much in one step.
    void SkipTime(float gameTimeToSkip);

    // The time of day, with the sign of `time`.
    float dayTime() const;
    int32_t day() const;
    int32_t hour() const;
    // From the morning start to the night start, both hours included.
    bool isDay() const;
    bool isNight() const { return !isDay(); }
    z_GameTimeDayState dayState() const { return GetDayState(); }
    z_GameTimeDayState GetDayState() const;

    float FromGameToReal(float gameTime) const { return gameTime / speed; }
    float FromRealToGame(float realTime) const { return speed * realTime; }
    static float HourToGameTime(float hour) { return hour * MinutesInHour * SecondsInMinute; }
    // 6, 12, 18 and 22 hours, whatever an instance's hours; 0 for another value.
    static float GetStartTimeForDayState(z_GameTimeDayState state);

    static void UpdateAllUpdatables(float gameDelta);

    bool active = false;
    float startTime = 0.0f;
    float speed = 60.0f;
    int32_t hourMorningStart = 6;
    int32_t hourAfternoonStart = 12;
    int32_t hourEveningStart = 18;
    int32_t hourNightStart = 22;

protected:
    void Start() override { time_ = startTime; }
    void Update() override;

private:
    float time_ = 0.0f;
};
