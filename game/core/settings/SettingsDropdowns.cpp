#include "game/core/settings/SettingsDropdowns.hpp"

#include "engine/core/App.hpp"
#include "engine/render/QualitySettings.hpp"
#include "game/core/settings/SettingsLimits.hpp"

void SettingsShadowsDropdown::SetQualitySettings(ShadowsType shadows) {
    engine::QualitySettings& quality = engine::QualitySettings::current();
    switch (shadows) {
        case ShadowsType::Disabled:
            quality.shadows = engine::ShadowQuality::Disable;
            break;
        case ShadowsType::HardOnly:
            quality.shadows = engine::ShadowQuality::HardOnly;
            break;
        case ShadowsType::Soft:
            quality.shadows = engine::ShadowQuality::All;
            break;
    }
}

void SettingsAntiAliasingDropdown::SetQualitySetting(int32_t antiAliasing) {
    engine::QualitySettings::current().antiAliasing = settings_limits::ClampAntiAliasing(antiAliasing);
}

void SettingsModelQualityDropdown::SetQualitySetting(ModelQualityType quality) {
    if (engine::IsDefined(quality))
        engine::QualitySettings::current().maximumLODLevel = engine::ToUnderlying(quality);
}

void SettingsLodBiasDropdown::SetQualitySetting(LodBiasType bias) {
    float& lodBias = engine::QualitySettings::current().lodBias;
    switch (bias) {
        case LodBiasType::Far:
            lodBias = 2.0f;
            break;
        case LodBiasType::Normal:
            lodBias = 1.0f;
            break;
        case LodBiasType::Near:
            lodBias = 0.5f;
            break;
    }
}

void SettingsTextureQualityDropdown::SetQualitySettings(TextureQualityType quality) {
    if (!engine::IsDefined(quality)) return;
    int32_t& limit = engine::QualitySettings::current().globalTextureMipmapLimit;
    const int32_t wanted = engine::ToUnderlying(quality);
    if (limit != wanted) limit = wanted;
}

float SettingsRenderDistanceDropdown::GetCameraFarClipPlane(RenderDistanceType distance) {
    switch (distance) {
        case RenderDistanceType::Far:
            return 500.0f;
        case RenderDistanceType::Middle:
            return 200.0f;
        case RenderDistanceType::Near:
            return 100.0f;
        case RenderDistanceType::Nearest:
            return 50.0f;
        default:
            return 3000.0f;
    }
}

namespace {

struct AnimationUISpeedEvents {
    engine::Event<float> changed;
};

}  // namespace

engine::Event<float>& SettingsAnimationUISpeedDropdown::AnimationUISpeedChanged() {
    return engine::AppStatic<AnimationUISpeedEvents>::Get().changed;
}

int32_t SettingsAnimationUISpeedDropdown::GetSpedAnimationMultiplayer(AnimationSpeedUIType speed) {
    switch (speed) {
        case AnimationSpeedUIType::Fast:
            return 2;
        case AnimationSpeedUIType::Off:
            return 1000;
        default:
            return 1;
    }
}
