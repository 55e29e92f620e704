#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "engine/audio/EventInstance.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "game/player/PlayerState.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

// The scene's sound service over the sound layer: one shared instance per event id and one
// instance per (object, event id) for sounds that belong to an object, kept for the manager's life;
// the master volume, the effects bus, the swimming sound, the interface clicks, the delayed
// building sound and the footstep surface of terrain meshes.
class AudioManager : public Kestrix::Utils::SimpleSingleton<AudioManager> {
public:
    enum class TerrainSoundType { Default = 0, Stone = 1, Grass = 2 };

    using EventGuid = engine::Guid;
    using StopMode = engine::StopMode;

    float buildSoundDelay = 0.2f;

    // Instances, created on the first request and kept.
    engine::EventInstance GetEvent(const EventGuid& eventGuid);
    engine::EventInstance GetEvent(std::string_view eventPath);
    engine::EventInstance GetEvent(engine::SceneObject& go, const EventGuid& eventGuid);
    engine::EventInstance GetEvent(engine::SceneObject& go, std::string_view eventPath);

    // The shared instance starts (restarting when it plays).
    engine::EventInstance Play(const EventGuid& eventGuid);
    engine::EventInstance Play(std::string_view eventPath);
    // The object's instance takes the object's position and facing and starts.
    engine::EventInstance Play(engine::SceneObject& go, const EventGuid& eventGuid);
    engine::EventInstance Play(engine::SceneObject& go, std::string_view eventPath);
    void Play(engine::EventInstance eventInstance);
    void PlayAtPosition(const EventGuid& eventGuid, engine::SceneObject& go);
    void PlayAtPosition(const EventGuid& eventGuid, const engine::Vector3& position);
    void PlayIfNotPlayed(const EventGuid& eventGuid);
    void PlayIfNotPlayed(std::string_view eventPath);
    static bool IsPlaying(const engine::EventInstance& eventInstance);
    // After buildSoundDelay the shared build sound plays at the point.
    void PlayBuildSoundAtPosition(const engine::Vector3& position);
    void PlayUIClick();
    void PlaySlotUIClick();

    // The shared instance, only when one exists.
    void Stop(const EventGuid& eventGuid, StopMode stopMode);
    void Stop(std::string_view eventPath, StopMode stopMode);
    // The object's instance, created first when missing.
    void Stop(engine::SceneObject& go, const EventGuid& eventGuid, StopMode stopMode);
    void Stop(engine::SceneObject& go, std::string_view eventPath, StopMode stopMode);
    static void Stop(engine::EventInstance eventInstance, StopMode stopMode);
    // Every instance kept for the object; nothing when it has none.
    void StopAll(engine::SceneObject& go, StopMode stopMode);
    // Pausing creates the instance when missing.
    void SetPaused(const EventGuid& eventGuid, bool paused);
    void SetPaused(engine::SceneObject& go, const EventGuid& eventGuid, bool paused);
    void SetPaused(engine::SceneObject& go, std::string_view eventPath, bool paused);
    void SetPausedAll(engine::SceneObject& go, bool paused);

    engine::EventInstance Update3DAttributes(engine::SceneObject& go, const EventGuid& eventGuid);
    engine::EventInstance Update3DAttributes(engine::SceneObject& go, std::string_view eventPath);
    static engine::EventInstance Update3DAttributes(engine::EventInstance eventInstance,
                                                    engine::SceneObject& go);
    static engine::EventInstance Update3DAttributes(engine::EventInstance eventInstance,
                                                    const engine::Vector3& position);
    // On the shared instance (created when missing), moving at the parameter's seek speed.
    void SetParameterValue(const EventGuid& eventGuid, engine::ParameterId paramId, float value);

    // The listener volume and the master bus volume, 0 to 1.
    void SetVolume(float volume);
    float GetVolumeMainFX() const;
    void SetVolumeMainFX(float volume);

    // The footstep surface under a splat-map colour of a terrain mesh's material.
    TerrainSoundType GetTerrainSoundType(const engine::Color& terrainPixelColor,
                                         const engine::Material& material) const;

protected:
    void Initialize() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using InstancesById = std::unordered_map<EventGuid, engine::EventInstance, engine::GuidHash>;

    InstancesById& InstancesOf(engine::SceneObject& go);
    void OnPlayerStateChanged(PlayerState state);
    void StopSwimming();

    engine::Bus allBusSfx;
    engine::Bus mainFXBus;
    InstancesById cacheGuidAndEvent;
    // By the object's instance id.
    std::unordered_map<int32_t, InstancesById> cacheAttachedGoAndGuids;

    static constexpr std::array<std::string_view, 4> grassTextureNames{"grass", "grassy", "dirt", "sand"};
    static constexpr std::array<std::string_view, 6> stoneTextureNames{"stone",    "stony", "asphalt",
                                                                       "concrete", "cliff", "ground"};
};
