/*
 * Holds the player's settings as plain data together with the list of fields used to save them.
 * The in-class initialisers give each scalar a defined value first, then the constructor
 * overwrites those that belong to a reset group. Code may write the members directly, but only the
 * reset methods here also update the change date.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/RecordFields.hpp"
#include "game/core/settings/LocalDateTime.hpp"
#include "game/core/settings/SettingsTypes.hpp"

// The player's settings, saved in this order under these names. The constructor writes the
// defaults of every reset group; members outside the groups start at zero.
struct z_GameSettingsData {
    z_GameSettingsData();

    std::string languageCode;
    float Sensetivity = 0.0f;
    float StickSize = 0.0f;
    bool IsFullScreen = false;
    ShadowsType Shadows = ShadowsType::Disabled;
    bool SmoothMouse = false;
    float Volume = 0.0f;
    bool VoiceChat = false;
    float RemoteVoiceVolume = 0.0f;
    int32_t VoiceActivationMode = 0;
    int32_t AntiAliasing = 0;
    bool showFPS = false;
    bool vsync = false;
    int32_t fpsLock = 0;
    bool ShowSticks = false;
    // No reset group writes this, so it keeps its value through every reset and is 0 in a new
    // object.
    int32_t MonitorIndex = 0;
    bool ssaoEnabled = false;
    bool soundInBackground = false;
    bool fog = false;
    bool advancedFog = false;
    bool translationTool = false;
    int32_t currentResolutionWidth = 0;
    int32_t currentResolutionHeight = 0;
    // Unlike the current size, the native size is not filled by ResetGraphic: both values are 0 in
    // a new object until other code sets them, so a reader must not divide by them unchecked.
    int32_t nativeResolutionWidth = 0;
    int32_t nativeResolutionHeight = 0;
    // Normal lasts only until the constructor body runs; ResetUI then sets Fast, which is the
    // default a new object ends up with.
    AnimationSpeedUIType animationUISpeed = AnimationSpeedUIType::Normal;
    ParticlesType particles = ParticlesType::All;
    RenderDistanceType renderDistance = RenderDistanceType::Maximum;
    ModelQualityType modelQuality = ModelQualityType::High;
    LodBiasType lodBias = LodBiasType::Far;
    TextureQualityType textureQuality = TextureQualityType::High;
    // One stamp is shared by all groups, so it tells when something was last reset but not which
    // group. Code that assigns a member directly has to set it itself.
    LocalDateTime dateLastChanged;
    bool cropResolution2 = false;
    float autoSaveTimer = 0.0f;
    bool autoSaveEnable = false;
    bool swayDovoEnable = false;
    bool bigHeadsEnable = false;
    bool verticalInvert = false;
    bool alwaysRun = false;
    bool autoShareScreenshot = false;

    // Each writes its group's defaults and stamps dateLastChanged with the local time.
    void ResetGraphic();
    void ResetControls();
    void ResetSound();
    void ResetUI();
    void ResetOther();
};

// The list repeats the struct's members in declaration order. A member added to the struct has to
// be added here too, or it is left out of the saved fields, and renaming one changes the name it
// is saved under.
DRIFTWOOD_FIELDS(z_GameSettingsData, languageCode, Sensetivity, StickSize, IsFullScreen, Shadows, SmoothMouse,
                 Volume, VoiceChat, RemoteVoiceVolume, VoiceActivationMode, AntiAliasing, showFPS, vsync,
                 fpsLock, ShowSticks, MonitorIndex, ssaoEnabled, soundInBackground, fog, advancedFog,
                 translationTool, currentResolutionWidth, currentResolutionHeight, nativeResolutionWidth,
                 nativeResolutionHeight, animationUISpeed, particles, renderDistance, modelQuality, lodBias,
                 textureQuality, dateLastChanged, cropResolution2, autoSaveTimer, autoSaveEnable,
                 swayDovoEnable, bigHeadsEnable, verticalInvert, alwaysRun, autoShareScreenshot)
