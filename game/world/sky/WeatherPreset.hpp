#pragma once

#include <array>
#include <string>

#include "engine/math/Color.hpp"

// The key colours of one sky: six sets from night through dawn, morning, day and afternoon to dusk,
// and the tints of a gathering storm.
struct WeatherPreset {
    struct ColorsPack {
        std::string name;
        engine::Color highGradientColor;
        engine::Color lowGradientColor;
        engine::Color sunHaloColor;
        engine::Color sunColor;
        engine::Color ambientColor;
        float shadowStrength = 1.0f;
        engine::Color waterColor;
    };

    static constexpr size_t kNight = 0;
    static constexpr size_t kDawn = 1;
    static constexpr size_t kEarlyMorning = 2;
    static constexpr size_t kDay = 3;
    static constexpr size_t kLateAfternoon = 4;
    static constexpr size_t kDusk = 5;

    engine::Color highStormFactor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color lowStormFactor{1.0f, 1.0f, 1.0f, 1.0f};
    std::array<ColorsPack, 6> colors{};
};
