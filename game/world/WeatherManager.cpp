/*
 * Advances the hour of day and derives the weather from it, frame by frame. Update changes the
 * day, moves the clock, then starts or ends precipitation by today's window, and only afterwards
 * steps clouds, wind and waves, because wind follows cloudiness and waves follow wind. The rain
 * level is ramped by two routines that run beside Update and share rainess with it. In a room, the
 * owner of the view announces each ramp to the other peers as it begins.
 */
#include "game/world/WeatherManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace {

constexpr float kHoursPerDay = 24.0f;
constexpr float kStepSeconds = 0.1f;  // the rain sequences' step
constexpr float kRampSeconds = 3.0f;  // a sequence moves rainess by a third of the frame time per step
constexpr float kStormCloudSeconds = 5.0f;
constexpr float kKestrixTimeWrap = 10000.0f;

}  // namespace

void WeatherManager::Awake() {
    // These are clock rates: one game hour lasts 24 / rate real seconds, so the fallbacks give 96
    // seconds by day and 48 by night.
    hoursInSecondsDay = RemoteConfig::GetFloat("HoursSeconds_Day", 0.25f);
    hoursInSecondsNight = RemoteConfig::GetFloat("HoursSeconds_Night", 0.5f);
    view_ = GetComponent<engine::NetworkView>();
    SimpleSingleton::Awake();
}

void WeatherManager::SetDaysLive(int32_t value) {
    days = value;
    StatsManager::UpdateStat(StatisticsId::DaysSurvived, value);
}

bool WeatherManager::Pause() const {
    return pause && !LobbyController::InRoom();
}

float WeatherManager::DeltaTime() const {
    // A zero step freezes the clock, clouds and waves while Update itself keeps running.
    if (isPvPRoom || _inPhotoMode) return 0.0f;
    return engine::CurrentTime().deltaTime();
}

float WeatherManager::GetHourInSeconds(float hour) const {
    return hour > kDayStartsAfter && hour < kNightStartsAt ? hoursInSecondsDay : hoursInSecondsNight;
}

// From 4.5 to 7 the loop visits 4.5, 5.5 and 6.5, which at rates 0.25 and 0.5 gives 48 + 96 + 96 =
// 240 seconds. An end at or before the start yields 0, so a span across midnight needs an end
// above 24.
float WeatherManager::GameHourToSeconds(float startHour, float endHour) const {
    float seconds = 0.0f;
    for (float hour = startHour; hour < endHour; hour += 1.0f)
        seconds += kHoursPerDay / GetHourInSeconds(hour);
    return seconds;
}

bool WeatherManager::HasRain() const {
    if (_inPhotoMode && _savingPhotoModeWeatherStats)
        return _savingPhotoModeWeatherStats->rainy && _savingPhotoModeWeatherStats->rainess > kRainFrom;
    return rainy && rainess > kRainFrom;
}

BSIWeatherStats WeatherManager::GetModelSave() const {
    BSIWeatherStats record;
    if (_inPhotoMode && _savingPhotoModeWeatherStats)
        record.WriteFrom(static_cast<const BSIWeatherStats&>(*_savingPhotoModeWeatherStats));
    else
        record.WriteFrom(*this);
    return record;
}

void WeatherManager::Update() {
    if (pause) return;
    StepDayChange();
    StepClock();
    const float dt = DeltaTime();
    if (thunder) ThunderStep(dt);
    StepScheduledWeather();
    StepPlayerPrecipitation();
    StepPrecipitationEnd();
    StepClouds(dt);
    StepWindAndWaves(dt);
    UpdateSky();
    // RainEndSequence also stops these clouds; this covers a non-master peer whose level is
    // already low while they still play.
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient() && rainess < kRainFrom &&
        FarCloudsPlay())
        StopFarClouds();
}

void WeatherManager::StepDayChange() {
    // Many frames fall below 0.01: at rate 0.5 and 60 frames a second each adds about 0.00035
    // hours. The flag lets only the first of them change the day, and it is armed again above 0.1.
    if (cycle < 0.01f && nextDayDoOnce) {
        nextDayDoOnce = false;
        NextDay();
    }
    if (cycle > 0.1f) nextDayDoOnce = true;
}

void WeatherManager::StepClock() {
    const bool runs = !Pause();
    if (runs) {
        cycle += DeltaTime() * GetHourInSeconds(cycle) / kHoursPerDay;
        // Wraps past midnight and keeps the remainder, so 24.1 becomes 0.1.
        cycle -= kHoursPerDay * std::floor(cycle / kHoursPerDay);
        cycle = std::clamp(cycle, 0.0f, kHoursPerDay);
    }
    randomizeCloudiness = runs;
}

void WeatherManager::StepScheduledWeather() {
    const float hour = cycle;
    // The three Always branches ignore the hour and jump straight to the full level without a
    // ramp. Storm is tested before rain and rain before snow, and once one sets rainy the others
    // stay closed.
    if (weatherThunder == ::WeatherThunder::Always && !rainy && !thunder) {
        lightningAttackShark = false;
        thunder = rainy = true;
        rainess = kFullRainess;
        UpdateRainEffect();
        cloudiness = kStormCloudiness;
        UpdateSky();
        if (!FarCloudsPlay()) PlayFarClouds();
    } else if (weatherRain == ::WeatherRain::Always && !rainy && !rain) {
        rain = rainy = true;
        rainess = kFullRainess;
        UpdateRainEffect();
    } else if (weatherSnow == ::WeatherSnow::Always && !rainy && !rain) {
        snow = rainy = true;
        rainess = kFullRainess;
        UpdateRainEffect();
    } else if (rain && !rainy && hour >= static_cast<float>(rainStart)) {
        // Normal rain is held back until day 3.
        const bool starts = weatherRain == ::WeatherRain::Always || weatherRain == ::WeatherRain::Often ||
                            weatherRain == ::WeatherRain::Rare ||
                            (weatherRain == ::WeatherRain::Normal && days >= 3);
        if (starts) {
            // Set before the routine starts, so the next frame does not start a second one.
            rainy = true;
            StartRainStart();
        }
    } else if (thunder && !rainy && hour >= static_cast<float>(rainStart)) {
        lightningAttackShark = false;
        if (weatherThunder == ::WeatherThunder::Always || weatherThunder == ::WeatherThunder::Normal) {
            rainy = true;
            StartRainStart();
        }
    } else if (snow && !rainy &&
               (weatherSnow == ::WeatherSnow::Always || weatherSnow == ::WeatherSnow::Normal) &&
               hour >= static_cast<float>(rainStart)) {
        rainy = true;
        StartRainStart();
    }
}

void WeatherManager::StepPrecipitationEnd() {
    if (!rainy || cycle < static_cast<float>(rainEnd)) return;
    // HasRain turns false at once, although rainess is still fading. The snow flag is left for
    // RainEndSequence to clear, so the fading precipitation remains snow.
    rain = rainy = false;
    StartRainEnd();
    if (thunder) {
        thunder = false;
        // Gives the clouds a clear target after the storm; from 0.9 down to 0.2 at the default 250
        // seconds per unit takes 175 seconds.
        nextCloudiness = kDryRainess;
        StopThunderSound();
    }
}

void WeatherManager::StepClouds(float dt) {
    if (thunder) {
        // Storm clouds gather quickly: from 0.5 to 0.9 takes 2 seconds.
        cloudiness = engine::MoveTowards(cloudiness, kStormCloudiness, dt / kStormCloudSeconds);
        return;
    }
    if (engine::Approximately(cloudiness, nextCloudiness)) RollCloudiness();
    cloudiness = engine::MoveTowards(cloudiness, nextCloudiness, dt / cloudinessChangeSpeedInSeconds);
}

void WeatherManager::StepWindAndWaves(float dt) {
    // Cloudiness 0.2 gives wind 0.5 and waves 0.2; storm cloudiness 0.9 gives wind 1.0 and waves
    // 0.7.
    windSpeed = std::max(cloudiness + 0.1f, 0.5f);
    waveHeightMultiplyer = std::clamp(windSpeed - 0.3f, 0.1f, 0.7f);
    const float next = kestrixTime + dt * windSpeed;
    // Restarting at zero keeps the float small enough for frame-sized additions to register.
    kestrixTime = next > kKestrixTimeWrap ? 0.0f : next;
}

void WeatherManager::StartRainStart() {
    rainStartSequence_ = StartRoutine(RainStartSequence());
}

void WeatherManager::StartRainEnd() {
    rainEndSequence_ = StartRoutine(RainEndSequence());
}

void WeatherManager::StopSequences() {
    StopRoutine(rainStartSequence_);
    StopRoutine(rainEndSequence_);
}

engine::Wait WeatherManager::SequenceStep() const {
    return Pause() ? engine::WaitForNextFrame() : engine::WaitForSeconds(kStepSeconds);
}

engine::Routine WeatherManager::RainStartSequence() {
    if (SendsToRoom()) view_->RPC("RPC_RainStart", engine::RpcTarget::Others, rainess, rain, thunder, snow);
    while (rainess < kFullRainess && (rain || thunder || snow)) {
        // Adds one frame's share per 0.1 second step, so the ramp lasts longer than kRampSeconds
        // suggests: at 60 frames a second, 0.2 to 0.9 takes about 126 steps, at least 12.6
        // seconds. The loop also ends if rain, thunder and snow are all cleared meanwhile.
        rainess = engine::MoveTowards(rainess, kFullRainess, DeltaTime() / kRampSeconds);
        if (rainess > kRainFrom) {
            if (thunder && !FarCloudsPlay()) PlayFarClouds();
            UpdateRainEffect();
        }
        co_await SequenceStep();
    }
}

engine::Routine WeatherManager::RainEndSequence() {
    if (SendsToRoom()) view_->RPC("RPC_RainEnd", engine::RpcTarget::Others, rainess, thunder, snow);
    while (rainess > kDryRainess) {
        // MoveTowards does not overshoot, so the level lands on kDryRainess and the loop ends.
        rainess = engine::MoveTowards(rainess, kDryRainess, DeltaTime() / kRampSeconds);
        if (rainess > kRainFrom) {
            UpdateRainEffect();
        } else {
            snow = false;
            if (FarCloudsPlay()) {
                StopThunderSound();
                StopFarClouds();
            }
        }
        co_await SequenceStep();
    }
}

void WeatherManager::PlayFarClouds() {
    if (farClouds) farClouds->Play(true);
}

void WeatherManager::StopFarClouds() {
    if (farClouds) farClouds->Stop(true);
}

bool WeatherManager::FarCloudsPlay() const {
    return farClouds && farClouds->isPlaying();
}

void WeatherManager::ThunderSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(z_SoundConst::Event::Ambience_emb_thunder);
}

void WeatherManager::StopThunderSound() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->Stop(z_SoundConst::Event::Ambience_emb_thunder, engine::StopMode::AllowFadeout);
}

bool WeatherManager::SendsToRoom() const {
    return LobbyController::InRoom() && view_ && view_->IsMine();
}

// Offline this is true while SendsToRoom is false, so strikes still happen and no message is sent.
bool WeatherManager::DecidesLightning() const {
    return !LobbyController::InRoom() || LobbyController::IsMasterClient();
}
