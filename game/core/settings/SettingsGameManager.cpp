/*
 * Brings the engine in line with the stored settings record at start-up. The crop may first
 * rewrite the stored resolution, then ApplySettings pushes the record into the dropdown helpers
 * and engine globals, and SettingsLoaded tells subscribers last. A frame rate or resolution
 * outside the limits is corrected on its way to the engine and logged, while the record keeps the
 * stored value.
 */
#include "game/core/settings/SettingsGameManager.hpp"

#include "engine/core/App.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/settings/SettingsDropdowns.hpp"
#include "game/core/settings/SettingsLimits.hpp"

namespace {

constexpr int32_t kCropWidth = 1280;

struct SettingsEvents {
    engine::Event<> settingsLoaded;
};

void WarnWhenClamped(const char* what, int64_t stored, int64_t applied) {
    if (stored != applied)
        engine::LogWarning(std::string("Settings: ") + what + " " + std::to_string(stored) +
                           " is not allowed; applying " + std::to_string(applied));
}

}  // namespace

engine::Event<>& SettingsGameManager::SettingsLoaded() {
    return engine::AppStatic<SettingsEvents>::Get().settingsLoaded;
}

engine::Task<> SettingsGameManager::InitInternal() {
    // Must precede ApplySettings, which sets the screen from the record: by then the crop has
    // stored its size there, so the old size is not applied over it.
    CropResolutionMobile();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::App::Current().time().SetFixedDeltaTime(mobileFixedDeltaTime);
    ApplySettings();
    SettingsLoaded().Raise();
    co_return;
}

void SettingsGameManager::OnAfterLoad() {
    z_GameSettingsData& settings = model();
    // Both sides are written together, and only while one is still zero. A native size already on
    // record therefore survives later starts, even when the screen has since been set smaller.
    if (settings.nativeResolutionWidth == 0 || settings.nativeResolutionHeight == 0) {
        settings.nativeResolutionWidth = engine::Screen::width();
        settings.nativeResolutionHeight = engine::Screen::height();
    }
}

void SettingsGameManager::ApplySettings() {
    const z_GameSettingsData& settings = model();
    SettingsShadowsDropdown::SetQualitySettings(settings.Shadows);

    WarnWhenClamped("anti-aliasing", settings.AntiAliasing,
                    settings_limits::ClampAntiAliasing(settings.AntiAliasing));
    SettingsAntiAliasingDropdown::SetQualitySetting(settings.AntiAliasing);

    engine::QualitySettings::current().vSyncCount = settings.vsync ? 1 : 0;

    // A stored 75 becomes 60, 0 becomes 30 and 144 becomes 120, so the engine never receives a
    // zero or negative target from here.
    const int32_t frameRate = settings_limits::ClampFrameRate(settings.fpsLock);
    WarnWhenClamped("frame-rate cap", settings.fpsLock, frameRate);
    engine::App::Current().application().targetFrameRate = frameRate;

    SettingsModelQualityDropdown::SetQualitySetting(settings.modelQuality);
    SettingsLodBiasDropdown::SetQualitySetting(settings.lodBias);
    SettingsTextureQualityDropdown::SetQualitySettings(settings.textureQuality);

    const engine::Resolution resolution =
        settings_limits::ClampResolution(settings.currentResolutionWidth, settings.currentResolutionHeight);
    WarnWhenClamped("resolution width", settings.currentResolutionWidth, resolution.width);
    WarnWhenClamped("resolution height", settings.currentResolutionHeight, resolution.height);
    engine::Screen::SetResolution(resolution.width, resolution.height, settings.IsFullScreen);
}

void SettingsGameManager::CropResolutionMobile() {
    const int32_t width = engine::Screen::width();
    const int32_t height = engine::Screen::height();
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    // 2400 x 1080 has a ratio of about 2.22 and gets 591; 1920 x 1080, at about 1.78, gets 720.
    const int32_t targetHeight = ratio >= 2.1f ? 591 : 720;
    z_GameSettingsData& settings = model();
    if (settings.cropResolution2) return;
    // A screen that already fits leaves the flag unset, so the check runs again at the next call.
    if (width <= kCropWidth && height <= targetHeight) return;
    engine::Screen::SetResolution(kCropWidth, targetHeight, true);
    settings.currentResolutionWidth = kCropWidth;
    settings.currentResolutionHeight = targetHeight;
    settings.cropResolution2 = true;
}

bool SettingsGameManager::IsRu() {
    if (!initialized()) return false;
    const std::string& code = model().languageCode;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The size test comes first, so the indexing stays in range for an empty code. "RU" matches;
    // "ru-RU" does not, having five characters.
    return code.size() == 2 && lower(code[0]) == 'r' && lower(code[1]) == 'u';
}
