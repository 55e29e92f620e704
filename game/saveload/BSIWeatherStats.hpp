#pragma once

#include <cstdint>

#include "engine/serial/RecordFields.hpp"
#include "game/saveload/SavingBuildableItem.hpp"

class WeatherManager;

// The saved weather; everything 0 or false when made.
struct BSIWeatherStats : BaseSavingItem {
    float cycle = 0.0f;  // hour of the day
    int32_t days = 0;
    bool rain = false;
    bool rainy = false;
    bool snow = false;
    int32_t rainStart = 0;
    int32_t raindEnd = 0;
    float cloudiness = 0.0f;
    float rainess = 0.0f;
    float hourInSeconds = 0.0f;  // never taken from the weather
    bool randomCloundines = false;
    float west = 0.0f;
    float windSpeed = 0.0f;
    float kestrixTime = 0.0f;
    bool thunder = false;
    float timeSpawnThunder = 0.0f;
    float timeSpawnLightningDovo = 0.0f;
    float timeSpawnLightningShark = 0.0f;
    bool lightningAttackShark = false;

    virtual ~BSIWeatherStats() = default;
    BSIWeatherStats() = default;
    BSIWeatherStats(const BSIWeatherStats&) = default;
    BSIWeatherStats& operator=(const BSIWeatherStats&) = default;

    // The live weather's state; `hourInSeconds` keeps its value.
    virtual void WriteFrom(const WeatherManager& weather);
    // Every field of the base record, `hourInSeconds` included.
    virtual void WriteFrom(const BSIWeatherStats& other);
};
DRIFTWOOD_FIELDS(BSIWeatherStats, cycle, days, rain, rainy, snow, rainStart, raindEnd, cloudiness, rainess,
                 hourInSeconds, randomCloundines, west, windSpeed, kestrixTime, thunder, timeSpawnThunder,
                 timeSpawnLightningDovo, timeSpawnLightningShark, lightningAttackShark)

// The weather kept while photo mode is on, with the thunder interval bounds.
struct BSIWeahterStatsPhotoMode : BSIWeatherStats {
    float timeSpawnThunderMin = 0.0f;
    float timeSpawnThunderMax = 0.0f;

    using BSIWeatherStats::WriteFrom;
    void WriteFrom(const WeatherManager& weather) override;
};
DRIFTWOOD_FIELDS(BSIWeahterStatsPhotoMode, cycle, days, rain, rainy, snow, rainStart, raindEnd, cloudiness,
                 rainess, hourInSeconds, randomCloundines, west, windSpeed, kestrixTime, thunder,
                 timeSpawnThunder, timeSpawnLightningDovo, timeSpawnLightningShark, lightningAttackShark,
                 timeSpawnThunderMin, timeSpawnThunderMax)
