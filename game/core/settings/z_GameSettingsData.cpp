/*
 * Fills a settings object with defaults, one group of members per reset method, and the
 * constructor runs all the groups so that a new object is complete. The methods only assign
 * members; applying or saving the result is left to the caller. A group can be reset alone later
 * without touching the members of the others, apart from ShowSticks, which two groups write.
 */
#include "game/core/settings/z_GameSettingsData.hpp"

#include "engine/render/Screen.hpp"

z_GameSettingsData::z_GameSettingsData() {
    autoShareScreenshot = true;
    ResetGraphic();
    ResetControls();
    ResetSound();
    ResetUI();
    ResetOther();
}

void z_GameSettingsData::ResetGraphic() {
    renderDistance = RenderDistanceType::Maximum;
    IsFullScreen = true;
    Shadows = ShadowsType::Disabled;
    AntiAliasing = 0;
    vsync = false;
    fpsLock = 30;
    ssaoEnabled = false;
    fog = true;
    advancedFog = false;
    // The size is read from the screen at the moment of the reset, so this default differs between
    // devices and the screen must already report its size when a settings object is constructed.
    currentResolutionWidth = engine::Screen::width();
    currentResolutionHeight = engine::Screen::height();
    particles = ParticlesType::All;
    modelQuality = ModelQualityType::High;
    lodBias = LodBiasType::Far;
    textureQuality = TextureQualityType::High;
    renderDistance = RenderDistanceType::Far;
    dateLastChanged = LocalDateTime::Now();
}

void z_GameSettingsData::ResetControls() {
    Sensetivity = 0.4f;
    StickSize = 40.0f;
    SmoothMouse = false;
    ShowSticks = true;
    verticalInvert = false;
    alwaysRun = false;
    dateLastChanged = LocalDateTime::Now();
}

void z_GameSettingsData::ResetSound() {
    Volume = 0.75f;
    VoiceChat = true;
    RemoteVoiceVolume = 1.0f;
    VoiceActivationMode = 2;
    soundInBackground = false;
    dateLastChanged = LocalDateTime::Now();
}

void z_GameSettingsData::ResetUI() {
    showFPS = false;
    // ResetControls writes this too, so resetting either group turns the sticks back on.
    ShowSticks = true;
    animationUISpeed = AnimationSpeedUIType::Fast;
    dateLastChanged = LocalDateTime::Now();
}

void z_GameSettingsData::ResetOther() {
    languageCode = "en";
    autoSaveTimer = 300.0f;
    autoSaveEnable = true;
    swayDovoEnable = true;
    bigHeadsEnable = false;
    autoShareScreenshot = true;
    dateLastChanged = LocalDateTime::Now();
}
