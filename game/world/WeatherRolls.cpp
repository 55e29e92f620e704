/*
 * Decides by random draws, under the chosen options, which weather a day gets, and also loads,
 * resets and manually overrides that state. The rolls work through shared fields: rain comes
 * first, the normal settings of thunder and snow give way to it, and snow comes last so that its
 * forced setting wins. Cloud cover has to be rolled before thunder, which replaces it with storm
 * cover. The day counter must be up to date before a roll, since several chances depend on it.
 */
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Rounding.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/guided/ChristmasManager.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

constexpr float kMorningHour = 7.0f;

float Chance() {
    return engine::SharedRandom().Value();
}

float Between(float low, float high) {
    return engine::SharedRandom().Range(low, high);
}

bool TutorialRuns() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutor();
}

}  // namespace

// The window lasts at least two hours: a start of 10 draws an end from 12 upwards.
void WeatherManager::RollWindowFrom(int32_t start) {
    rainStart = start;
    rainEnd = engine::SharedRandom().Range(rainStart + 2, 23);
}

void WeatherManager::RollWindow() {
    // A start of at most 19 puts the lowest end at 21, which stays below the upper bound of 23.
    RollWindowFrom(engine::SharedRandom().Range(3, 19));
}

void WeatherManager::WholeDayWindow() {
    rainStart = 0;
    rainEnd = 24;
}

void WeatherManager::RollCloudiness() {
    const auto lowOrHigh = [this](bool high) {
        nextCloudiness = high ? Between(0.2f, 0.9f) : Between(0.0f, 0.2f);
    };
    switch (weatherCloudness) {
        case ::WeatherCloudness::OnlySunny:
            nextCloudiness = Between(0.0f, 0.05f);
            break;
        case ::WeatherCloudness::MoreSunny:
            lowOrHigh(Chance() <= 0.1f);
            break;
        case ::WeatherCloudness::Normal:
            lowOrHigh(Chance() <= 0.05f);
            break;
        case ::WeatherCloudness::MoreRainy:
            lowOrHigh(Chance() > 0.1f);
            break;
        case ::WeatherCloudness::OnlyRainy:
            nextCloudiness = Between(0.4f, 0.9f);
            break;
        case ::WeatherCloudness::None:
            break;
    }
}

void WeatherManager::RollRain() {
    switch (weatherRain) {
        // The forced setting skips the draw, sets full strength at once and covers the whole day,
        // so hour checks against the window cannot end it.
        case ::WeatherRain::Always:
            rain = true;
            rainess = kFullRainess;
            WholeDayWindow();
            return;
        case ::WeatherRain::Often:
            rain = Chance() < 0.75f;
            break;
        case ::WeatherRain::Normal:
            rain = CanBeRain();
            break;
        case ::WeatherRain::Rare:
            rain = Chance() < 0.2f;
            break;
        case ::WeatherRain::Off:
        case ::WeatherRain::None:
            return;
    }
    // A dry result leaves the old window as it was, so rainStart and rainEnd mean nothing without
    // a weather flag.
    if (rain) RollWindow();
}

void WeatherManager::RollThunder() {
    lightningAttackShark = false;
    switch (weatherThunder) {
        case ::WeatherThunder::Always:
            thunder = true;
            // The forced storm clears what RollRain decided just before; rainess and the window
            // are then set here because that roll may have left them dry.
            rain = snow = false;
            rainess = kFullRainess;
            WholeDayWindow();
            nextCloudiness = kStormCloudiness;
            break;
        case ::WeatherThunder::Normal:
            // A rainy day keeps its window, as thunder would otherwise roll a new one over it.
            if (rain) return;
            thunder = CanBeThunder();
            if (thunder) {
                RollWindow();
                nextCloudiness = kStormCloudiness;
            }
            break;
        case ::WeatherThunder::Off:
            thunder = false;
            break;
        case ::WeatherThunder::None:
            break;
    }
}

void WeatherManager::RollSnow() {
    switch (weatherSnow) {
        case ::WeatherSnow::Always:
            thunder = rain = false;
            snow = true;
            // Thunder may have been switched on moments earlier by RollThunder, so its sound is
            // stopped along with the flag.
            StopThunderSound();
            rainess = kFullRainess;
            WholeDayWindow();
            break;
        case ::WeatherSnow::Normal: {
            if (rain) return;
            ChristmasManager* christmas = ChristmasManager::Instance();
            // The day test comes first, so no random number is drawn before day 3. A missing
            // ChristmasManager counts as no event.
            snow = days > 2 && Chance() < 0.6f && christmas && christmas->IsActiveEvent();
            if (snow) {
                RollWindow();
                rain = false;
            }
            break;
        }
        case ::WeatherSnow::Off:
        case ::WeatherSnow::None:
            snow = false;
            break;
    }
}

bool WeatherManager::CanBeRain() {
    return days > 1 && Chance() < 0.4f && !TutorialRuns();
}

// Without a local player or its stats the level is 0, which fails the level test, so no thunder is
// rolled. The day test fails up to day 2.
bool WeatherManager::CanBeThunder() {
    const Player* local = Player::Instance();
    const int32_t level = local && local->Stats ? local->Stats->GetPlayerLevel() : 0;
    return days > 2 && Chance() < 0.5f && level > 3 && !TutorialRuns();
}

// Each option is stored before the roll that reads it; a roll moved above its assignment would use
// the previous game's setting.
void WeatherManager::StartNewGameWith(const GameConfig& options) {
    dayCycle = options.DayCycle;
    weatherCloudness = options.WeatherCloudness;
    RollCloudiness();
    weatherRain = options.WeatherRain;
    RollRain();
    weatherThunder = options.WeatherThunder;
    RollThunder();
    weatherSnow = options.WeatherSnow;
    RollSnow();
}

void WeatherManager::LoadGameConfig(const GameConfig& options, LoadWorldSaveStatus status) {
    dayCycle = options.DayCycle;
    weatherCloudness = options.WeatherCloudness;
    weatherRain = options.WeatherRain;
    weatherThunder = options.WeatherThunder;
    weatherSnow = options.WeatherSnow;
    // Only a newly created world rolls its weather. For any other status the options change but
    // the current flags, window and cover stay, so loaded weather is not replaced.
    if (status != LoadWorldSaveStatus::SaveDoesntExist_CreateNew &&
        status != LoadWorldSaveStatus::DamagableSave_CreateNew)
        return;
    RollCloudiness();
    RollRain();
    RollThunder();
    RollSnow();
}

// Copies the record into the live fields, then decides whether its precipitation may continue. It
// serves both saved games and the photo mode snapshot.
void WeatherManager::LoadWeather(const BSIWeatherStats& record) {
    cycle = record.cycle;
    SetDaysLive(record.days);
    rain = record.rain;
    rainStart = record.rainStart;
    rainEnd = record.raindEnd;
    cloudiness = record.cloudiness;
    rainess = record.rainess;
    snow = record.snow;
    randomizeCloudiness = record.randomCloundines;
    west = record.west;
    kestrixTime = record.kestrixTime;
    windSpeed = record.windSpeed;
    thunder = record.thunder;
    timeSpawnThunder = record.timeSpawnThunder;
    nextLightningDovoTime = record.timeSpawnLightningDovo;
    timeSpawnLightningShark = record.timeSpawnLightningShark;
    lightningAttackShark = record.lightningAttackShark;
    rainy = false;
    // Only the photo mode record carries the thunder interval limits; with a plain record the
    // present limits stay.
    if (const auto* photo = dynamic_cast<const BSIWeahterStatsPhotoMode*>(&record)) {
        timeSpawnThunderMin = photo->timeSpawnThunderMin;
        timeSpawnThunderMax = photo->timeSpawnThunderMax;
    }
    // The loaded precipitation is kept only when the hour equals the start of the window: with
    // rainStart 7, a cycle of 7.0 keeps it, while 7.5 goes on to clear the flags and strength.
    // Cloudiness stays as loaded in both cases.
    if (cycle == static_cast<float>(rainStart)) return;
    thunder = rain = snow = false;
    rainess = kDryRainess;
    if (FarCloudsPlay()) {
        StopThunderSound();
        StopFarClouds();
    }
}

void WeatherManager::ResetWeather() {
    cycle = kMorningHour;
    SetDaysLive(0);
    cloudiness = kDryRainess;
    rainess = kDryRainess;
}

void WeatherManager::ResetProgress() {
    // Zeroing the days first matters, because under the normal settings day 0 rules out rain,
    // thunder and snow in the rolls below.
    SetDaysLive(0);
    cycle = kMorningHour;
    RollRain();
    RollCloudiness();
    RollThunder();
    RollSnow();
}

// Raises the day first, so the rolls see the new number: going from day 1 to 2 allows normal rain,
// but not yet normal thunder or snow. A standard exception is logged and skips the remaining
// steps, while a day already raised stays raised.
void WeatherManager::NextDay() {
    try {
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayIfNotPlayed(z_SoundConst::Event::Music_amb_music);
        SetDaysLive(days + 1);
        if (SaveLoadManager* save = SaveLoadManager::Instance()) {
            if (!save->SavingData.weatherStats) save->SavingData.weatherStats.emplace();
            // Written before the rolls, so the save holds the new day together with the weather
            // from before them.
            save->SavingData.weatherStats->WriteFrom(*this);
            if (Player* local = Player::Instance()) save->UpdatePlayerSaveData(local->GetSaveData());
        }
        RollRain();
        RollThunder();
        RollSnow();
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The day change failed: ") + failure.what(), this);
    }
}

void WeatherManager::UpdateWeatherAfterWakeUp() {
    // Both ends count as inside: with a window of 5 to 9, waking at 9.0 leaves the weather alone
    // and 9.1 ends it.
    if (static_cast<float>(rainStart) <= cycle && cycle <= static_cast<float>(rainEnd)) return;
    thunder = rain = rainy = snow = false;
    StartRainEnd();
}

void WeatherManager::RainStartEditor() {
    rain = rainy = true;
    StopRoutine(rainEndSequence_);
    StartRainStart();
}

void WeatherManager::RainEndEditor() {
    StopRoutine(rainStartSequence_);
    StartRainEnd();
}

void WeatherManager::ThunderStartEditor() {
    lightningAttackShark = false;
    thunder = rainy = true;
    // The window starts at the next whole hour, so a cycle of 13.4 gives a start of 14 and an end
    // from 16.
    RollWindowFrom(engine::CeilToInt(cycle));
    StopRoutine(rainEndSequence_);
    StartRainStart();
}

// The rain ends in any case; the cover and sound are reset only if there was thunder.
void WeatherManager::ThunderEndEditor() {
    rain = rainy = false;
    StopRoutine(rainStartSequence_);
    StartRainEnd();
    if (!thunder) return;
    thunder = false;
    nextCloudiness = kDryRainess;
    StopThunderSound();
}

void WeatherManager::SnowStartEditor() {
    snow = rainy = true;
    RollWindowFrom(engine::CeilToInt(cycle));
    StopRoutine(rainEndSequence_);
    StartRainStart();
}

void WeatherManager::SnowEndEditor() {
    snow = rainy = false;
    StopRoutine(rainStartSequence_);
    StartRainEnd();
}
