#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The clock and the weather of a world scene, as far as play starts and pauses them.
class WeatherManager : public Kestrix::Utils::SimpleSingleton<WeatherManager> {
public:
    bool pause = false;  // while set the weather and the clock stand still
    engine::Ref<engine::SceneObject> sunReflections;
    float cycle = 7.0f;  // the hour of day
    int dayCount = 0;
    float rainess = 0.2f;
    float cloudiness = 0.2f;
    GameConfig options;

    // 07:00 of day 0, cloudiness and raininess 0.2.
    void ResetWeather() {
        cycle = 7.0f;
        dayCount = 0;
        rainess = 0.2f;
        cloudiness = 0.2f;
    }
    // Takes the new world's weather options.
    void StartNewGameWith(const GameConfig& newOptions) { options = newOptions; }
};
