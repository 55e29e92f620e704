#pragma once

#include <cstddef>

#include "engine/math/Color.hpp"
#include "game/world/sky/WeatherPreset.hpp"

// Which two key colour sets of a preset the hour mixes, and how far.
struct SkyBlend {
    size_t from = WeatherPreset::kNight;
    size_t to = WeatherPreset::kDawn;
    float lerp = 0.0f;        // the share of `to`, [0, 1]
    bool transition = false;  // inside the one-hour turns of dawn and dusk

    static SkyBlend ForHour(float hour);

    // "_LerpMorning": 0 in the middle of a turn, 1 outside one.
    float LerpMorning() const;
    engine::Color Mix(const WeatherPreset& preset, engine::Color WeatherPreset::ColorsPack::*colour) const;
    float Mix(const WeatherPreset& preset, float WeatherPreset::ColorsPack::*value) const;
};
