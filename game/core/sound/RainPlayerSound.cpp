/*
 * Each frame turns the weather's raininess into two parameters of one ambience event instance,
 * which Start creates and starts and OnDestroy releases.
 */
#include "game/core/sound/RainPlayerSound.hpp"

#include "game/core/sound/AmbienceInstance.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/WeatherManager.hpp"

float RainPlayerSound::WindFor(float rainess) const {
    const float baseWind = static_cast<float>(wind);
    // Flat up to 0.5, then a ramp of 5 per 0.4: with a wind of 1, raininess 0.7 gives 3.5 and 0.9
    // gives 6.
    return rainess <= 0.5f ? baseWind : (rainess - 0.5f) / 0.4f * 5.0f + baseWind;
}

bool RainPlayerSound::RainFor(float rainess, bool snow, float& rain) {
    if (!snow && rainess > 0.7f) {
        // The ramp begins at the resting value 1, so the sound does not jump: 0.8 gives 4.75 and
        // 0.9 gives 8.5.
        rain = (rainess - 0.7f) / 0.2f * 7.5f + 1.0f;
        return true;
    }
    if (!snow && rainess == 0.7f) return false;
    rain = 1.0f;
    return true;
}

void RainPlayerSound::Start() {
    wind = StartingWind;
    rainState = ambience::Create(z_SoundConst::Event::Ambience_emb_weather);
    rainState.Start();
}

void RainPlayerSound::Update() {
    const WeatherManager* weather = WeatherManager::Instance();
    if (!weather) return;
    rainState.SetParameter("wt_WIND", WindFor(weather->rainess));
    float rain = 0.0f;
    if (RainFor(weather->rainess, weather->snow, rain)) rainState.SetParameter("wt_RAIN", rain);
}

void RainPlayerSound::UpdateSounds(float currentRainess) {
    if (WeatherManager* weather = WeatherManager::Instance()) weather->rainess = currentRainess;
}

void RainPlayerSound::OnDestroy() {
    ambience::Release(rainState);
}
