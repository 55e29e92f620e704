#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/MessageInfo.hpp"
#include "engine/net/Room.hpp"
#include "engine/net/RpcTable.hpp"
#include "engine/net/ViewStream.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/saveload/BSIWeatherStats.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/saveload/LoadWorldSave.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"
#include "game/world/RainSplashView.hpp"
#include "game/world/sky/WeatherPreset.hpp"

namespace engine {
class Light;
class Material;
class NetworkView;
class ParticleSystem;
class Transform;
}  // namespace engine

// The world clock and the weather: the hour and the day count, clouds, rain, snow and storms with
// their daily rolls, thunder flashes and lightning, wind and wave time, the weather of photo mode,
// the stream of the room's master and the weather record of the save.
class WeatherManager : public Kestrix::Utils::SimpleSingleton<WeatherManager>,
                       public engine::StreamObserver,
                       public engine::RpcReceiver {
public:
    enum class WeatherPhotoMode : int32_t { Sunny = 0, Cloudly = 1, Rainy = 2, Snowing = 3, Thunder = 4 };
    enum class DayCyclePhotoMode : int32_t { Morning = 0, Afternoon = 1, Evening = 2, Night = 3 };

    static constexpr float kDayStartsAfter = 5.0f;  // the day rate runs strictly between these hours
    static constexpr float kNightStartsAt = 18.0f;
    static constexpr float kRainFrom = 0.7f;  // precipitation counts above this level
    static constexpr float kFullRainess = 0.9f;
    static constexpr float kDryRainess = 0.2f;
    static constexpr float kStormCloudiness = 0.9f;

    bool pause = false;   // while set the whole step stands still on this peer
    float cycle = 12.0f;  // the hour of day, [0, 24)
    float hoursInSecondsDay = 0.25f;
    float hoursInSecondsNight = 0.5f;
    bool randomizeCloudiness = false;
    float west = 0.5f;  // the sun's heading as a fraction of a turn
    float cloudiness = 0.5f;
    float nextCloudiness = 0.5f;
    float cloudinessChangeSpeedInSeconds = 250.0f;
    float rainess = 0.5f;  // 0.2 dry, 0.9 full
    float windSpeed = 0.5f;
    float waveHeightMultiplyer = 1.0f;
    float kestrixTime = 0.0f;  // wave and wind time
    int32_t days = 0;
    ::DayCycle dayCycle = ::DayCycle::None;
    ::WeatherCloudness weatherCloudness = ::WeatherCloudness::None;
    ::WeatherRain weatherRain = ::WeatherRain::None;
    ::WeatherThunder weatherThunder = ::WeatherThunder::None;
    ::WeatherSnow weatherSnow = ::WeatherSnow::None;
    bool rain = false;      // today's roll says rain
    bool thunder = false;   // a storm is due or running
    bool snow = false;      // precipitation falls as snow
    bool rainy = false;     // precipitation is running
    int32_t rainStart = 0;  // today's window, whole hours
    int32_t rainEnd = 0;
    engine::Ref<engine::ParticleSystem> farClouds;  // the storm clouds on the horizon
    std::string thunderFlash;                       // the pooled flash's template
    engine::Ref<engine::Transform> thunderFlashSpawnContainer;
    float timeSpawnThunderMin = 0.0f;
    float timeSpawnThunderMax = 0.0f;
    float timeSpawnThunder = 0.0f;
    float timeSpawnLightningMin = 50.0f;  // the raft's lightning rolls: bounds and chance
    float timeSpawnLightningMax = 70.0f;
    float pValueHitLightning = 0.1f;
    // The same while a charged lightning rod stands on the raft: (minimum, maximum) and chance.
    engine::Vector2 delayLightningDovoIfHasThunderChargerWithBattery{10.0f, 25.0f};
    float chanceLightningDovoIfHasThunderChargerWithBattery = 0.5f;
    float currentChanceLightningDovo = 0.1f;  // the chance of the pending raft roll
    float nextLightningDovoTime = 0.0f;       // the raft's lightning countdown, kept in the save
    float timeSpawnLightningSharkMin = 5.0f;
    float timeSpawnLightningSharkMax = 7.0f;
    float timeSpawnLightningShark = 0.0f;
    bool lightningAttackShark = false;  // lightning struck a shark in this storm
    bool nextDayDoOnce = true;          // arms the midnight day change
    int32_t lastKestrixTime = 0;        // whole wave time of the last full stream record
    bool isPvPRoom = false;
    engine::Ref<engine::SceneObject> sunReflections;
    engine::Ref<engine::Transform> sunTransform;  // the sun light's transform
    engine::Ref<RainSplashView> _rainSplashView;

    // The sky: the four presets, the blend in use, the sun light, the water and precipitation materials.
    std::shared_ptr<const WeatherPreset> dayNightCycle;
    std::shared_ptr<const WeatherPreset> onlyDayCycle;
    std::shared_ptr<const WeatherPreset> onlyNightCycle;
    std::shared_ptr<const WeatherPreset> thunderCycle;
    std::shared_ptr<const WeatherPreset> currentPresset;
    float lerpValue = 0.0f;
    int32_t colorsIndex = 0;
    int32_t colorsIndex2 = 0;
    engine::Ref<engine::Light> sun;
    std::shared_ptr<engine::Material> waterMaterial;
    std::shared_ptr<engine::Material> rainMaterial;
    std::shared_ptr<engine::Material> snowMaterial;
    bool disableApplyAmbientColor = false;  // while the customization screen shows
    engine::Color customizationAmbientColor{0.3f, 0.38f, 0.47f, 1.0f};

    // Days lived; setting it also updates the statistic.
    int32_t DaysLive() const { return days; }
    void SetDaysLive(int32_t value);
    // `pause`, but never while in a room.
    bool Pause() const;
    void SetPause(bool value) { pause = value; }
    // The frame time; 0 in a PvP room and in photo mode.
    float DeltaTime() const;
    // The clock rate of the current or of the given hour; 5:00 and 18:00 run at the night rate.
    float hourInSeconds() const { return GetHourInSeconds(cycle); }
    float GetHourInSeconds(float hour) const;
    // Real seconds the game hours from start to end last: one step per hour from the start, each at
    // the rate of its own starting hour and 24 / rate seconds long; a final part-hour counts whole
    // and hours past 24 run at the night rate.
    float GameHourToSeconds(float startHour, float endHour) const;

    // Precipitation runs above the rain level; in photo mode the kept weather answers.
    bool HasRain() const;
    // A new world: its day cycle, then each weather option followed by its roll.
    void StartNewGameWith(const GameConfig& options);
    // A loaded world: its options, rolled afresh when the world was made new.
    void LoadGameConfig(const GameConfig& options, LoadWorldSaveStatus status);
    // Restores a record; the world is dry for the rest of its day unless the saved hour is the
    // window's start.
    void LoadWeather(const BSIWeatherStats& record);
    // The record a save takes: the live weather, or in photo mode the weather from before it.
    BSIWeatherStats GetModelSave() const;
    // 07:00 of day 0, cloudiness and raininess 0.2.
    void ResetWeather();
    // Day 0 at 07:00 with fresh rolls.
    void ResetProgress();
    // The day change: the day count, the record in the world document and the day's rolls.
    void NextDay();
    // After sleeping outside today's window the precipitation stops.
    void UpdateWeatherAfterWakeUp();
    bool CanBeRain();
    bool CanBeThunder();
    void ThunderSound();
    // The hour of the chosen photo-mode time of day.
    void ApplyDayCycle();

    // The cheat panel's switches.
    void RainStartEditor();
    void RainEndEditor();
    void ThunderStartEditor();
    void ThunderEndEditor();
    void SnowStartEditor();
    void SnowEndEditor();

    // Remote calls, only from the owner of the manager's view.
    void RPC_RainStart(float newRainess, bool newRain, bool newThunder, bool newSnow);
    void RPC_RainEnd(float newRainess, bool newThunder, bool newSnow);
    void RPC_InitParams(float newWest, ::DayCycle cycleOption, ::WeatherCloudness cloudOption,
                        ::WeatherRain rainOption);
    // A lightning rod with the id was struck on the master.
    void RPC_OnThunderHit(int32_t buildingId);

    // The sun, the sky, fog, ambient and water colours by the hour, the day cycle and the clouds.
    void UpdateSky();
    // The precipitation around the player and the pause camera shows rain or snow at the level.
    void UpdateRainEffect();
    // The sun light's intensity for a blended sun colour: its alpha, but none on the first
    // Christmas island by day.
    float GetSunIntensity(const engine::Color& sunColour) const;
    // The background of the local player's main camera and of the pause camera.
    void SetBackgroundCameraColor(const engine::Color& colour) const;

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;
    const engine::RpcTableBase& rpcTable() const override;

    bool InPhotoMode() const { return _inPhotoMode; }
    WeatherPhotoMode CurrentWeatherPhotoMode() const { return _currentWeatherPhotoMode; }
    DayCyclePhotoMode CurrentDayCyclePhotoMode() const { return _currentDayCyclePhotoMode; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The hour of the day-cycle choice of photo mode.
    static float PhotoModeHour(DayCyclePhotoMode choice);

    void RollCloudiness();
    void RollRain();
    void RollThunder();
    void RollSnow();
    // rainStart in [3, 19), rainEnd in [rainStart + 2, 23).
    void RollWindow();
    void RollWindowFrom(int32_t start);
    // Today's window is the whole day.
    void WholeDayWindow();

    void StepDayChange();
    void StepClock();
    void StepScheduledWeather();
    void StepPlayerPrecipitation();
    void StepPrecipitationEnd();
    void StepClouds(float dt);
    void StepWindAndWaves(float dt);
    void ThunderStep(float dt);
    void StepThunderFlash(float dt);
    void StepDovoLightning(float dt);
    void StepSharkLightning(float dt);
    // The strike on the raft: the piece the save manager chooses gets the bolt; a rod takes the
    // hit, a floor or ceiling catches fire.
    void ThunderDovoHit();

    void StartRainStart();
    void StartRainEnd();
    void StopSequences();
    engine::Routine RainStartSequence();
    engine::Routine RainEndSequence();
    // One frame while the world stands still, else 0.1 s.
    engine::Wait SequenceStep() const;

    void PlayFarClouds();
    void StopFarClouds();
    bool FarCloudsPlay() const;
    void StopThunderSound();
    // Owner of the manager's view in a room.
    bool SendsToRoom() const;
    // Offline or the room's master.
    bool DecidesLightning() const;

    void OnEnterPhotoMode();
    void OnExitPhotoMode();
    void OnPhotoModePropertiesChanged(PhotoModeProperty property);
    void ApplyPhotoWeather();
    void OnCustomizationVisibleChanged(bool visible);
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player);

    engine::Ref<engine::NetworkView> view_;
    engine::RoutineHandle rainStartSequence_;
    engine::RoutineHandle rainEndSequence_;
    bool _inPhotoMode = false;
    WeatherPhotoMode _currentWeatherPhotoMode = WeatherPhotoMode::Sunny;
    DayCyclePhotoMode _currentDayCyclePhotoMode = DayCyclePhotoMode::Morning;
    std::optional<BSIWeahterStatsPhotoMode> _savingPhotoModeWeatherStats;
    bool warnedBadStream_ = false;
};
