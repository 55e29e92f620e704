/*
 * Turns the two hands each frame from the weather's cycle, read as the hour of day; a paused or
 * absent weather leaves them where they are.
 */
#include "game/devices/clock/Clock.hpp"

#include <cmath>

#include "game/world/WeatherManager.hpp"

namespace {

void TurnAboutZ(const engine::Ref<engine::Transform>& hand, float degrees) {
    if (!hand) return;
    engine::Vector3 angles = hand->localEulerAngles();
    angles.z = degrees;
    hand->SetLocalEulerAngles(angles);
}

}  // namespace

float Clock::HoursAngle(float hourOfDay) {
    // At 15.5 this gives 15 / 12 * 360 = 450 degrees, which points at three.
    return std::floor(hourOfDay) / 12.0f * 360.0f;
}

float Clock::MinutesAngle(float hourOfDay) {
    // At 15.5 the fraction 0.5 gives 180 degrees.
    return (hourOfDay - std::floor(hourOfDay)) * 360.0f;
}

void Clock::UpdateClocks() {
    const WeatherManager* weather = WeatherManager::Instance();
    if (!weather) return;
    TurnAboutZ(hoursArrow, HoursAngle(weather->cycle));
    TurnAboutZ(minutesArrow, MinutesAngle(weather->cycle));
}

void Clock::Update() {
    const WeatherManager* weather = WeatherManager::Instance();
    if (weather && !weather->Pause()) UpdateClocks();
}
