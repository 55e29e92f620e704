#pragma once

#include <optional>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/network/LobbyController.hpp"
#include "game/saveload/BSIWeatherStats.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The clock and the weather of a world scene, as far as play starts and pauses them.
class WeatherManager : public Kestrix::Utils::SimpleSingleton<WeatherManager> {
public:
    bool pause = false;  // while set the weather and the clock stand still
    // The pause as others see it: never in a room.
    bool Pause() const { return pause && !LobbyController::InRoom(); }
    engine::Ref<engine::SceneObject> sunReflections;
    float cycle = 7.0f;  // the hour of day
    int days = 0;
    float rainess = 0.2f;
    float cloudiness = 0.2f;
    bool rain = false;
    bool rainy = false;
    bool snow = false;
    int rainStart = 0;  // hours
    int rainEnd = 0;
    bool randomizeCloudiness = false;
    float west = 0.0f;
    float windSpeed = 0.0f;
    float kestrixTime = 0.0f;  // wave time
    bool thunder = false;
    float timeSpawnThunder = 0.0f;
    float timeSpawnThunderMin = 0.0f;
    float timeSpawnThunderMax = 0.0f;
    float nextLightningDovoTime = 0.0f;
    float timeSpawnLightningShark = 0.0f;
    bool lightningAttackShark = false;
    GameConfig options;

    // 07:00 of day 0, cloudiness and raininess 0.2.
    void ResetWeather() {
        cycle = 7.0f;
        days = 0;
        rainess = 0.2f;
        cloudiness = 0.2f;
    }
    // The clock's rates by day (5 < hour < 18) and by night.
    float hoursSecondsDay = 0.25f;
    float hoursSecondsNight = 0.5f;
    // Real seconds the game hours from start to end last: 1 / rate per hour step, at the rate of the
    // step's starting hour; a final partial hour counts whole.
    float GameHourToSeconds(float startHour, float endHour) const {
        float seconds = 0.0f;
        for (float hour = startHour; hour < endHour; hour += 1.0f)
            seconds += 1.0f / (hour > 5.0f && hour < 18.0f ? hoursSecondsDay : hoursSecondsNight);
        return seconds;
    }

    // Takes the new world's weather options.
    void StartNewGameWith(const GameConfig& newOptions) { options = newOptions; }

    // The weather from before photo mode, kept while photo mode is on.
    std::optional<BSIWeahterStatsPhotoMode> prevWeather;
    void SavePrevWeather() {
        prevWeather.emplace();
        prevWeather->WriteFrom(*this);
    }
    // The weather and its thunder bounds from before photo mode come back.
    void RestorePrevWeather() {
        if (!prevWeather) return;
        prevWeather->ApplyTo(*this);
        timeSpawnThunderMin = prevWeather->timeSpawnThunderMin;
        timeSpawnThunderMax = prevWeather->timeSpawnThunderMax;
        prevWeather.reset();
    }
    // The record a save takes: the live weather, or while photo mode is on the weather before it.
    BSIWeatherStats GetModelSave() const {
        BSIWeatherStats record;
        if (prevWeather)
            record.WriteFrom(static_cast<const BSIWeatherStats&>(*prevWeather));
        else
            record.WriteFrom(*this);
        return record;
    }

protected:
    void OnEnable() override {
        PhotoMode::EnterMode().Subscribe(this, &WeatherManager::SavePrevWeather);
        PhotoMode::ExitMode().Subscribe(this, &WeatherManager::RestorePrevWeather);
    }
    void OnDisable() override {
        PhotoMode::EnterMode().UnsubscribeOwner(this);
        PhotoMode::ExitMode().UnsubscribeOwner(this);
    }
};
