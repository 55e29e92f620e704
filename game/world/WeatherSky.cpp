/*
 * Turns the hour, cloud cover and rain strength into what is seen: the sun's angle, sky and fog
 * colours, global shader values and the precipitation around the player. UpdateSky reads the
 * shared weather fields afresh and pushes the results to the renderer, so a changed field shows
 * only after another call. Precipitation is handled apart from it, with one method setting up
 * materials and splash type and another switching the objects on and off. The player, the pause
 * rig and the scene references can be absent and are tested before use.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Shader.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/MainMenuLookAtPoint.hpp"
#include "game/player/Player.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "game/world/sky/PlayerPrecipitation.hpp"
#include "game/world/sky/SkyBlend.hpp"

namespace {

constexpr float kHoursPerDay = 24.0f;

// The colour of the same brightness without saturation.
engine::Color GreyOf(const engine::Color& colour) {
    const float value = std::max({colour.r, colour.g, colour.b});
    return engine::Color{value, value, value, 1.0f};
}

engine::Color TowardsTinted(const engine::Color& colour, const engine::Color& factor, float share) {
    const engine::Color tinted{colour.r * factor.r, colour.g * factor.g, colour.b * factor.b,
                               colour.a * factor.a};
    return engine::Color{colour.r + (tinted.r - colour.r) * share, colour.g + (tinted.g - colour.g) * share,
                         colour.b + (tinted.b - colour.b) * share, colour.a + (tinted.a - colour.a) * share};
}

// Returns a borrowed pointer, or null when there is no game manager or no rig, so callers have to
// test it.
MainMenuLookAtPoint* PauseRig() {
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    return game ? game->MainMenuLookAtPoint.get() : nullptr;
}

bool OnFirstChristmasIsland() {
    const IslandManager* islands = IslandManager::Instance();
    return islands && LobbyController::IsIslandScene() &&
           islands->loadedIslandType == IslandRouteListData::IslandType::ChristmasIsland1;
}

}  // namespace

void WeatherManager::UpdateSky() {
    if (sunTransform) {
        // The angle is folded into 0 to 180 degrees so that the light never shines from below.
        // Hour 6 gives 180, folded to 0; hour 12 gives 270, folded to 90, straight down; hour 18
        // is back at 0, and the night repeats the same arc. The clamp catches rounding at the
        // edges.
        float pitch = (cycle / kHoursPerDay + 0.25f) * 360.0f;
        pitch = std::clamp(pitch - 180.0f * std::floor(pitch / 180.0f), 0.0f, 180.0f);
        sunTransform->SetEulerAngles(engine::Vector3{pitch, west * 360.0f, 0.0f});
    }
    const SkyBlend blend = SkyBlend::ForHour(cycle);
    colorsIndex = static_cast<int32_t>(blend.from);
    colorsIndex2 = static_cast<int32_t>(blend.to);
    lerpValue = blend.lerp;

    // Thunder takes precedence over the day options. It does not touch the _NIGHT keyword, which
    // is global shader state and so keeps its last setting.
    if (thunder) {
        currentPresset = thunderCycle;
    } else if (dayCycle == ::DayCycle::OnlyNight) {
        currentPresset = onlyNightCycle;
        engine::Shader::EnableKeyword("_NIGHT");
    } else if (dayCycle == ::DayCycle::OnlyDay) {
        currentPresset = onlyDayCycle;
        engine::Shader::DisableKeyword("_NIGHT");
    } else {
        currentPresset = dayNightCycle;
        // Hours 6 and 18 themselves count as night, since both comparisons are strict.
        if (cycle > 6.0f && cycle < 18.0f)
            engine::Shader::DisableKeyword("_NIGHT");
        else
            engine::Shader::EnableKeyword("_NIGHT");
    }
    // Without a preset the sun has already turned and the keyword may have changed, but colours
    // and the remaining shader values keep their previous state.
    if (!currentPresset) return;
    const WeatherPreset& preset = *currentPresset;
    using Pack = WeatherPreset::ColorsPack;

    const engine::Color sunColour = blend.Mix(preset, &Pack::sunColor);
    engine::Shader::SetGlobalColor("_SunColor", sunColour);
    const engine::Color highBlend = blend.Mix(preset, &Pack::highGradientColor);
    const engine::Color grey = GreyOf(highBlend);
    if (sun) {
        sun->SetColor(engine::Lerp(sunColour, grey, std::clamp(cloudiness, 0.0f, 1.0f)));
        // The alpha of the sun colour is not transparency here: GetSunIntensity returns it as the
        // light's strength.
        sun->SetIntensity(GetSunIntensity(sunColour));
        sun->SetShadowStrength(blend.Mix(preset, &Pack::shadowStrength));
    }
    // Cover up to about 0.17 leaves the gradients coloured and from about 0.58 they are fully
    // grey; 0.5 gives 2 * (0.6 - 0.2) = 0.8.
    const float storm = std::clamp(2.0f * (1.2f * cloudiness - 0.2f), 0.0f, 1.0f);
    engine::Color high = engine::Lerp(highBlend, grey, storm);
    engine::Color low = engine::Lerp(blend.Mix(preset, &Pack::lowGradientColor), grey, storm);
    if (!randomizeCloudiness && cloudiness > 0.2f && cloudiness <= 0.9f) {
        // Maps cover from 0.2 to 0.9 onto 0 to 1, so 0.55 applies half of the preset's storm tint.
        const float gathering = std::clamp((cloudiness - 0.2f) / 0.7f, 0.0f, 1.0f);
        high = TowardsTinted(high, preset.highStormFactor, gathering);
        low = TowardsTinted(low, preset.lowStormFactor, gathering);
    }

    engine::Shader::SetGlobalColor("_HighGradientColor", high);
    engine::Shader::SetGlobalColor("_LowGradientColor", low);
    engine::Shader::SetGlobalFloat("_Cloudiness", cloudiness);
    engine::Shader::SetGlobalFloat("_KestrixTime", kestrixTime);
    engine::Shader::SetGlobalFloat("_WindSpeed", windSpeed);
    engine::Shader::SetGlobalFloat("_WaveHeightMultiplyer", waveHeightMultiplyer);
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // Removes whole turns so that the value stays within one period while a sine of it is
    // unchanged. A time of 10 is about 1.59 turns and leaves about 3.72. Small values also keep
    // more float precision than a time that grows without end.
    const float turns = kestrixTime / kTurn;
    engine::Shader::SetGlobalFloat("_KestrixTimeWater", kTurn * (turns - std::floor(turns)));
    engine::Shader::SetGlobalFloat("_LerpMorning", blend.LerpMorning());

    engine::RenderSettings& render = engine::RenderSettings::current();
    // Fog and camera background share the low gradient colour, so fogged distant objects blend
    // into the background.
    render.fogColor = low;
    render.ambientLight =
        disableApplyAmbientColor ? customizationAmbientColor : blend.Mix(preset, &Pack::ambientColor);
    SetBackgroundCameraColor(low);
    if (waterMaterial) waterMaterial->SetColor("_TransparentColor", blend.Mix(preset, &Pack::waterColor));
}

float WeatherManager::GetSunIntensity(const engine::Color& sunColour) const {
    // On this island the sun gives no light strictly between 7 and 17.5; outside those hours the
    // usual strength applies.
    if (OnFirstChristmasIsland() && cycle > 7.0f && cycle < 17.5f) return 0.0f;
    return sunColour.a;
}

void WeatherManager::SetBackgroundCameraColor(const engine::Color& colour) const {
    if (const Player* player = Player::Instance())
        if (player->cameraControll && player->cameraControll->mainCamera)
            player->cameraControll->mainCamera->SetBackgroundColor(colour);
    if (const MainMenuLookAtPoint* rig = PauseRig())
        if (rig->pauseGameCamera)
            if (auto* camera = rig->pauseGameCamera->GetComponent<engine::Camera>())
                camera->SetBackgroundColor(colour);
}

// Has to run again after snow or rainess changes, because material, splash type and drop size are
// derived from them here. The player's renderer and the pause rig's get the same treatment, and a
// missing one is skipped.
void WeatherManager::UpdateRainEffect() {
    const RainSplashType kind = snow ? RainSplashType::Snow : RainSplashType::Rain;
    if (_rainSplashView) _rainSplashView->SetView(kind);
    const std::shared_ptr<engine::Material>& material = snow ? snowMaterial : rainMaterial;
    MainMenuLookAtPoint* rig = PauseRig();
    engine::MeshRenderer* renderers[] = {nullptr, rig ? rig->rainPauseMeshRenderer.get() : nullptr};
    if (PlayerPrecipitation* precipitation = PlayerPrecipitation::OfLocalPlayer())
        renderers[0] = precipitation->rainChar_1MeshRenderer.get();
    // The size grows from 0 at a strength of 0.65 to its limit of 0.2 at 0.85; 0.75 gives 0.1.
    const float size = std::clamp(rainess - 0.65f, 0.0f, 0.2f);
    // Runs from 0 at strength 0.7 to 1 at 0.9, which takes the rain's speed from (0, -1) to (-1.5,
    // -3). It is not clamped, but below 0.65 the size is already 0.
    const float r = (rainess - 0.7f) / 0.2f;
    for (engine::MeshRenderer* renderer : renderers) {
        if (!renderer) continue;
        renderer->SetSharedMaterial(material);
        if (!material) continue;
        // The material is shared, so this reaches every renderer that uses it, not just the one in
        // hand.
        material->SetFloat("_Size", size);
        if (!snow) material->SetVector("_Speed", engine::Vector4{-1.5f * r, -1.0f - 2.0f * r, 0.0f, 0.0f});
    }
    if (rig) rig->SetSplashView(kind);
}

// Switches objects only when the visible state has to change, using the object around the player
// as the record of that state. The pause rig's rain follows it.
void WeatherManager::StepPlayerPrecipitation() {
    PlayerPrecipitation* precipitation = PlayerPrecipitation::OfLocalPlayer();
    if (!precipitation || !precipitation->rainChar_1) return;
    engine::SceneObject& around = *precipitation->rainChar_1;
    MainMenuLookAtPoint* rig = PauseRig();
    const auto show = [&](bool shown, bool splash) {
        around.SetActive(shown);
        if (rig && rig->rainPause) rig->rainPause->SetActive(shown);
        if (!splash) return;
        if (_rainSplashView) _rainSplashView->gameObject().SetActive(shown);
        if (rig) shown ? rig->EnableSplash() : rig->DisableSplash();
    };
    // Hiding depends on strength alone, so rain that has lost its rainy flag stays visible until
    // it has faded below the threshold. Showing needs the flag as well. At exactly the threshold
    // nothing changes.
    if (around.activeSelf() && rainess < kRainFrom)
        show(false, true);
    else if (!around.activeSelf() && rainy && rainess > kRainFrom)
        show(true, !snow);
}
