#pragma once

#include <cstdint>

#include "engine/core/Event.hpp"
#include "game/core/settings/SettingsTypes.hpp"

// The apply operations of the settings dropdowns, shared by the settings store's start-up and the
// dropdowns themselves.

class SettingsShadowsDropdown {
public:
    // A value that is no shadows type changes nothing.
    static void SetQualitySettings(ShadowsType shadows);
};

class SettingsAntiAliasingDropdown {
public:
    // The multisample count, brought to an allowed one (settings_limits::ClampAntiAliasing).
    static void SetQualitySetting(int32_t antiAliasing);
};

class SettingsModelQualityDropdown {
public:
    // Highest level of detail 0, 1 or 2; a value that is no quality type changes nothing.
    static void SetQualitySetting(ModelQualityType quality);
};

class SettingsLodBiasDropdown {
public:
    // Bias 2, 1 or 0.5; a value that is no bias type changes nothing.
    static void SetQualitySetting(LodBiasType bias);
};

class SettingsTextureQualityDropdown {
public:
    // Global mip limit 0, 1 or 2, written only when it differs; other values change nothing.
    static void SetQualitySettings(TextureQualityType quality);
};

class SettingsRenderDistanceDropdown {
public:
    // 500, 200, 100 or 50 for Far to Nearest; 3000 for Maximum and any other value.
    static float GetCameraFarClipPlane(RenderDistanceType distance);
};

class SettingsAnimationUISpeedDropdown {
public:
    // Raised with the new multiplier when the player changes the interface animation speed.
    static engine::Event<float>& AnimationUISpeedChanged();
    // 2 for Fast, 1000 for Off; 1 for Normal and any other value.
    static int32_t GetSpedAnimationMultiplayer(AnimationSpeedUIType speed);
};
