/*
 * Keeps a running count of game seconds and derives day, hour and day state from it on request.
 * Update and SkipTime add to the count before they pass the same step on, so a callback that reads
 * the clock sees the new time. Only Update heeds `active`.
 */
#include "game/utils/time/z_GameTime.hpp"

#include <cmath>
#include <vector>

#include "engine/core/App.hpp"
#include "game/utils/time/z_BaseGameTimeUpdatable.hpp"

void z_GameTime::SkipTime(float gameTimeToSkip) {
    time_ += gameTimeToSkip;
    UpdateAllUpdatables(gameTimeToSkip);
}

float z_GameTime::dayTime() const {
    return std::fmod(time_, static_cast<float>(DayLength));
}

int32_t z_GameTime::day() const {
    // Rounds down, so a time just below zero is day -1; 93600 s is day 1, and hour 2 since 7200 s
    // remain.
    return static_cast<int32_t>(std::floor(time_ / DayLength));
}

int32_t z_GameTime::hour() const {
    return static_cast<int32_t>(std::floor(dayTime() / SecondsInMinute / MinutesInHour));
}

bool z_GameTime::isDay() const {
    // With the default hours, 22:30 has hour() 22 and still counts as day here, while GetDayState
    // already gives Night.
    return hourMorningStart <= hour() && hour() <= hourNightStart;
}

z_GameTimeDayState z_GameTime::GetDayState() const {
    const int32_t h = hour();
    if (hourMorningStart <= h && h < hourAfternoonStart) return z_GameTimeDayState::Morning;
    if (hourAfternoonStart <= h && h < hourEveningStart) return z_GameTimeDayState::Afternoon;
    if (hourEveningStart <= h && h < hourNightStart) return z_GameTimeDayState::Evening;
    return z_GameTimeDayState::Night;
}

float z_GameTime::GetStartTimeForDayState(z_GameTimeDayState state) {
    switch (state) {
        case z_GameTimeDayState::Morning:
            return HourToGameTime(6);
        case z_GameTimeDayState::Afternoon:
            return HourToGameTime(12);
        case z_GameTimeDayState::Evening:
            return HourToGameTime(18);
        case z_GameTimeDayState::Night:
            return HourToGameTime(22);
    }
    return 0.0f;
}

void z_GameTime::UpdateAllUpdatables(float gameDelta) {
    const auto& registry = z_BaseGameTimeUpdatable::registry();
    // Iterates a copy because an update may enable or disable components and so change the
    // registry; the count check skips those that left it meanwhile.
    const std::vector<z_BaseGameTimeUpdatable*> updatables(registry.begin(), registry.end());
    for (z_BaseGameTimeUpdatable* updatable : updatables)
        if (registry.count(updatable)) updatable->GameTimeUpdate(gameDelta);
}

void z_GameTime::Update() {
    if (!active) return;
    const engine::Time& clock = engine::CurrentTime();
    const float gameDelta = clock.deltaTime() * speed * clock.timeScale();
    time_ += gameDelta;
    UpdateAllUpdatables(gameDelta);
}
