#include "game/saveload/BSIWeatherStats.hpp"

#include "game/world/WeatherManager.hpp"

void BSIWeatherStats::WriteFrom(const WeatherManager& weather) {
    cycle = weather.cycle;
    days = weather.days;
    rain = weather.rain;
    rainy = weather.rainy;
    snow = weather.snow;
    rainStart = weather.rainStart;
    raindEnd = weather.rainEnd;
    cloudiness = weather.cloudiness;
    rainess = weather.rainess;
    randomCloundines = weather.randomizeCloudiness;
    west = weather.west;
    windSpeed = weather.windSpeed;
    kestrixTime = weather.kestrixTime;
    thunder = weather.thunder;
    timeSpawnThunder = weather.timeSpawnThunder;
    timeSpawnLightningDovo = weather.nextLightningDovoTime;
    timeSpawnLightningShark = weather.timeSpawnLightningShark;
    lightningAttackShark = weather.lightningAttackShark;
}

void BSIWeatherStats::WriteFrom(const BSIWeatherStats& other) {
    // Only the base part: a photo-mode record's bounds stay where they are.
    BSIWeatherStats::operator=(other);
}

void BSIWeahterStatsPhotoMode::WriteFrom(const WeatherManager& weather) {
    BSIWeatherStats::WriteFrom(weather);
    timeSpawnThunderMin = weather.timeSpawnThunderMin;
    timeSpawnThunderMax = weather.timeSpawnThunderMax;
}
