/*
 * Copies the live weather into its saved record. EachField holds the pairing of fields and a small
 * callable does the assignment, so a new field needs one more line in that table. The photo-mode
 * record runs the same copy and then adds its two thunder bounds.
 */
#include "game/saveload/BSIWeatherStats.hpp"

#include "game/world/WeatherManager.hpp"

namespace {

// Each saved field with the weather's field it mirrors.
template <class Record, class Weather, class Move>
void EachField(Record& record, Weather& weather, Move move) {
    move(record.cycle, weather.cycle);
    move(record.days, weather.days);
    move(record.rain, weather.rain);
    move(record.rainy, weather.rainy);
    move(record.snow, weather.snow);
    move(record.rainStart, weather.rainStart);
    // Some pairs differ in spelling on the two sides, as here, with randomCloundines and with
    // timeSpawnLightningDovo, so the table cannot be matched up by name alone.
    move(record.raindEnd, weather.rainEnd);
    move(record.cloudiness, weather.cloudiness);
    move(record.rainess, weather.rainess);
    move(record.randomCloundines, weather.randomizeCloudiness);
    move(record.west, weather.west);
    move(record.windSpeed, weather.windSpeed);
    move(record.kestrixTime, weather.kestrixTime);
    move(record.thunder, weather.thunder);
    move(record.timeSpawnThunder, weather.timeSpawnThunder);
    move(record.timeSpawnLightningDovo, weather.nextLightningDovoTime);
    move(record.timeSpawnLightningShark, weather.timeSpawnLightningShark);
    move(record.lightningAttackShark, weather.lightningAttackShark);
}

}  // namespace

void BSIWeatherStats::WriteFrom(const WeatherManager& weather) {
    // The callable sets the direction of the copy: the record comes first and is written, the
    // weather is const and only read.
    EachField(*this, weather, [](auto& saved, const auto& live) { saved = live; });
}

void BSIWeatherStats::WriteFrom(const BSIWeatherStats& other) {
    // Only the base part: a photo-mode record's bounds stay where they are.
    BSIWeatherStats::operator=(other);
}

void BSIWeahterStatsPhotoMode::WriteFrom(const WeatherManager& weather) {
    // The base must be named: an unqualified call would choose this override again and never
    // return.
    BSIWeatherStats::WriteFrom(weather);
    timeSpawnThunderMin = weather.timeSpawnThunderMin;
    timeSpawnThunderMax = weather.timeSpawnThunderMax;
}
