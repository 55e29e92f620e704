/*
 * Turns an hour into a pair of preset indices and a share, which the Mix overloads then apply to a
 * chosen ColorsPack member. The hour ranges join without a jump: each one ends on the colour set
 * that the next one starts from.
 */
#include "game/world/sky/SkyBlend.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSlowTurnHours = 2.5f;

}  // namespace

// Tests run in ascending order, so each line needs only its upper bound. Hour 4.25 gives (4.25 -
// 3) / 2.5 = 0.5, half night and half dawn.
SkyBlend SkyBlend::ForHour(float hour) {
    using P = WeatherPreset;
    if (hour < 3.0f) return {P::kNight, P::kDawn, 0.0f, false};
    if (hour < 5.5f) return {P::kNight, P::kDawn, (hour - 3.0f) / kSlowTurnHours, false};
    if (hour < 6.5f) return {P::kDawn, P::kEarlyMorning, hour - 5.5f, true};
    if (hour < 9.0f) return {P::kEarlyMorning, P::kDay, (hour - 6.5f) / kSlowTurnHours, false};
    if (hour < 15.0f) return {P::kDay, P::kLateAfternoon, 0.0f, false};
    if (hour < 17.5f) return {P::kDay, P::kLateAfternoon, (hour - 15.0f) / kSlowTurnHours, false};
    if (hour < 18.5f) return {P::kLateAfternoon, P::kDusk, hour - 17.5f, true};
    if (hour < 21.0f) return {P::kDusk, P::kNight, (hour - 18.5f) / kSlowTurnHours, false};
    // Together with the first range this holds pure night from 21 through midnight to 3.
    return {P::kNight, P::kDawn, 0.0f, false};
}

// Falls from 1 to 0 and climbs back over a turn: hour 5.75 has lerp 0.25 and yields |0.5 - 1| =
// 0.5. Both ends give 1, which matches the value outside a turn.
float SkyBlend::LerpMorning() const {
    return transition ? std::abs(2.0f * lerp - 1.0f) : 1.0f;
}

// The member pointer picks the colour, so one function serves them all. The share is clamped
// because lerp is a public field, but from and to index the array unchecked.
engine::Color SkyBlend::Mix(const WeatherPreset& preset,
                            engine::Color WeatherPreset::ColorsPack::*colour) const {
    return engine::Lerp(preset.colors[from].*colour, preset.colors[to].*colour, std::clamp(lerp, 0.0f, 1.0f));
}

float SkyBlend::Mix(const WeatherPreset& preset, float WeatherPreset::ColorsPack::*value) const {
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    return preset.colors[from].*value + (preset.colors[to].*value - preset.colors[from].*value) * t;
}
