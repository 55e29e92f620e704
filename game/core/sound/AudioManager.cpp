/*
 * Plays sounds through reusable instances held in two caches, one keyed by event id and one keyed
 * by object instance id and then event id. Play, stop, pause and position calls find their
 * instance there, while overloads taking an EventInstance act on the handle they are given. Path
 * overloads turn the path into an id first, so a path and its id reach the same instance. Start
 * must fetch the buses before a volume call can reach them. Player state and island travel events,
 * subscribed while the component is enabled, drive the swimming sound. The terrain lookup stands
 * apart and touches no cache.
 */
#include "game/core/sound/AudioManager.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/Attributes3D.hpp"
#include "engine/audio/SoundProject.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/tween/Sequence.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/IslandManager.hpp"

namespace {

constexpr const char* kMainFxBusPath = "bus:/MAIN FX";
constexpr const char* kBuildSoundSequenceId = "PlayBuildSoundAtPosition";
// These two sizes only reserve buckets up front; both maps still grow past them. The second counts
// objects, not the sounds kept for each object.
constexpr size_t kSharedInstanceRoom = 200;
constexpr size_t kObjectRoom = 50;

// Matches substrings anywhere in the text and is case-sensitive, so callers pass lower-case text
// with lower-case words. An empty word list gives false.
bool ContainsAny(const std::string& text, const auto& words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

// Converts only A to Z and leaves other bytes alone, so the result does not depend on the locale:
// "Grass_01" becomes "grass_01".
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

void AudioManager::Initialize() {
    cacheGuidAndEvent.reserve(kSharedInstanceRoom);
    cacheAttachedGoAndGuids.reserve(kObjectRoom);
}

void AudioManager::Start() {
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    allBusSfx = sound.GetBus(engine::kMasterBusPath);
    mainFXBus = sound.GetBus(kMainFxBusPath);
    // Runs after both buses are fetched because SetVolume writes to allBusSfx. Without a settings
    // manager the volume starts at full, 1.0.
    SetVolume(SettingsGameManager::Instance() ? SettingsGameManager::Instance()->model().Volume : 1.0f);
}

void AudioManager::OnEnable() {
    Player::PlayerStateChanged().Subscribe(this, &AudioManager::OnPlayerStateChanged);
    // A lambda cannot be named again for removal, so it is registered with this object as owner
    // and OnDisable removes it by owner. Each subscription here needs its counterpart there, or
    // the event would keep calling a disabled manager.
    IslandManager::PlayerTraveled().Subscribe([this] { StopSwimming(); }, this);
}

void AudioManager::OnDisable() {
    Player::PlayerStateChanged().Unsubscribe(this, &AudioManager::OnPlayerStateChanged);
    IslandManager::PlayerTraveled().UnsubscribeOwner(this);
}

// Stops the sounds attached to the manager's own object, then stops and releases the shared ones
// without a fade. The shared entries stay in the map with cleared handles, which is why the loop
// assigns to the value instead of erasing while iterating.
void AudioManager::OnDestroy() {
    StopAll(gameObject(), StopMode::Immediate);
    for (auto& [id, instance] : cacheGuidAndEvent) {
        if (!instance.isValid()) continue;
        instance.Stop(StopMode::Immediate);
        instance.Release();
        instance = {};
    }
}

engine::EventInstance AudioManager::GetEvent(const EventGuid& eventGuid) {
    const auto found = cacheGuidAndEvent.find(eventGuid);
    if (found != cacheGuidAndEvent.end()) return found->second;
    // Whatever CreateInstance returns is stored without a validity check, so later requests for
    // this id get the same handle and not a new attempt.
    return cacheGuidAndEvent.emplace(eventGuid, engine::SoundSystem::Get().CreateInstance(eventGuid))
        .first->second;
}

engine::EventInstance AudioManager::GetEvent(std::string_view eventPath) {
    return GetEvent(engine::EventIdFromPath(eventPath));
}

engine::EventInstance AudioManager::GetEvent(engine::SceneObject& go, const EventGuid& eventGuid) {
    InstancesById& instances = InstancesOf(go);
    const auto found = instances.find(eventGuid);
    if (found != instances.end()) return found->second;
    return instances.emplace(eventGuid, engine::SoundSystem::Get().CreateInstance(eventGuid)).first->second;
}

engine::EventInstance AudioManager::GetEvent(engine::SceneObject& go, std::string_view eventPath) {
    return GetEvent(go, engine::EventIdFromPath(eventPath));
}

AudioManager::InstancesById& AudioManager::InstancesOf(engine::SceneObject& go) {
    // Indexing inserts an empty map for an object not seen before. StopAll and SetPausedAll use
    // find instead, so that asking about a silent object adds no entry.
    return cacheAttachedGoAndGuids[go.GetInstanceID()];
}

engine::EventInstance AudioManager::Play(const EventGuid& eventGuid) {
    engine::EventInstance instance = GetEvent(eventGuid);
    instance.Start();
    return instance;
}

engine::EventInstance AudioManager::Play(std::string_view eventPath) {
    return Play(engine::EventIdFromPath(eventPath));
}

engine::EventInstance AudioManager::Play(engine::SceneObject& go, const EventGuid& eventGuid) {
    // The position is written before Start, so the sound does not begin at the place where the
    // object last played it. The call also creates the object's instance on first use.
    engine::EventInstance instance = Update3DAttributes(go, eventGuid);
    instance.Start();
    return instance;
}

engine::EventInstance AudioManager::Play(engine::SceneObject& go, std::string_view eventPath) {
    return Play(go, engine::EventIdFromPath(eventPath));
}

void AudioManager::Play(engine::EventInstance eventInstance) {
    eventInstance.Start();
}

void AudioManager::PlayAtPosition(const EventGuid& eventGuid, engine::SceneObject& go) {
    // The object only supplies the position: the instance is the shared one for this event, not
    // the object's own. Playing the same event at a second place therefore moves and restarts the
    // one instance, and the two sounds do not overlap.
    Update3DAttributes(GetEvent(eventGuid), go).Start();
}

void AudioManager::PlayAtPosition(const EventGuid& eventGuid, const engine::Vector3& position) {
    Update3DAttributes(GetEvent(eventGuid), position).Start();
}

void AudioManager::PlayIfNotPlayed(const EventGuid& eventGuid) {
    engine::EventInstance instance = GetEvent(eventGuid);
    if (!IsPlaying(instance)) instance.Start();
}

void AudioManager::PlayIfNotPlayed(std::string_view eventPath) {
    PlayIfNotPlayed(engine::EventIdFromPath(eventPath));
}

bool AudioManager::IsPlaying(const engine::EventInstance& eventInstance) {
    // Only the Playing state counts. In any other state PlayIfNotPlayed calls Start on the
    // instance.
    return eventInstance.playbackState() == engine::PlaybackState::Playing;
}

void AudioManager::PlayBuildSoundAtPosition(const engine::Vector3& position) {
    engine::Sequence sequence;
    // The position is captured by value because the callback runs after the caller's reference may
    // have ended. The delay is read now, so changing buildSoundDelay does not affect sequences
    // already queued. With the 0.2 default, calls at 0 s and 0.1 s fire at 0.2 s and 0.3 s, and
    // the second moves and restarts the same shared instance.
    sequence.AppendInterval(buildSoundDelay).AppendCallback([this, position] {
        PlayAtPosition(z_SoundConst::Event::Character_Items_pl_build, position);
    });
    sequence.SetId(kBuildSoundSequenceId).SetTarget(*this);
}

void AudioManager::PlayUIClick() {
    Play(z_SoundConst::Event::UI_ui_click);
}

void AudioManager::PlaySlotUIClick() {
    Play(z_SoundConst::Event::UI_ui_inventory_click);
}

void AudioManager::Stop(const EventGuid& eventGuid, StopMode stopMode) {
    // Looks in the cache directly because GetEvent would create an instance just to stop it.
    const auto found = cacheGuidAndEvent.find(eventGuid);
    if (found != cacheGuidAndEvent.end()) found->second.Stop(stopMode);
}

void AudioManager::Stop(std::string_view eventPath, StopMode stopMode) {
    Stop(engine::EventIdFromPath(eventPath), stopMode);
}

void AudioManager::Stop(engine::SceneObject& go, const EventGuid& eventGuid, StopMode stopMode) {
    GetEvent(go, eventGuid).Stop(stopMode);
}

void AudioManager::Stop(engine::SceneObject& go, std::string_view eventPath, StopMode stopMode) {
    Stop(go, engine::EventIdFromPath(eventPath), stopMode);
}

void AudioManager::Stop(engine::EventInstance eventInstance, StopMode stopMode) {
    eventInstance.Stop(stopMode);
}

void AudioManager::StopAll(engine::SceneObject& go, StopMode stopMode) {
    const auto found = cacheAttachedGoAndGuids.find(go.GetInstanceID());
    if (found == cacheAttachedGoAndGuids.end()) return;
    for (auto& [id, instance] : found->second) instance.Stop(stopMode);
}

void AudioManager::SetPaused(const EventGuid& eventGuid, bool paused) {
    GetEvent(eventGuid).SetPaused(paused);
}

void AudioManager::SetPaused(engine::SceneObject& go, const EventGuid& eventGuid, bool paused) {
    GetEvent(go, eventGuid).SetPaused(paused);
}

void AudioManager::SetPaused(engine::SceneObject& go, std::string_view eventPath, bool paused) {
    SetPaused(go, engine::EventIdFromPath(eventPath), paused);
}

void AudioManager::SetPausedAll(engine::SceneObject& go, bool paused) {
    const auto found = cacheAttachedGoAndGuids.find(go.GetInstanceID());
    if (found == cacheAttachedGoAndGuids.end()) return;
    for (auto& [id, instance] : found->second) instance.SetPaused(paused);
}

engine::EventInstance AudioManager::Update3DAttributes(engine::SceneObject& go, const EventGuid& eventGuid) {
    return Update3DAttributes(GetEvent(go, eventGuid), go);
}

engine::EventInstance AudioManager::Update3DAttributes(engine::SceneObject& go, std::string_view eventPath) {
    return Update3DAttributes(go, engine::EventIdFromPath(eventPath));
}

engine::EventInstance AudioManager::Update3DAttributes(engine::EventInstance eventInstance,
                                                       engine::SceneObject& go) {
    eventInstance.Set3DAttributes(engine::To3DAttributes(go.transform()));
    // Returning the handle lets callers chain Start onto the placement, as PlayAtPosition does.
    return eventInstance;
}

engine::EventInstance AudioManager::Update3DAttributes(engine::EventInstance eventInstance,
                                                       const engine::Vector3& position) {
    eventInstance.Set3DAttributes(engine::To3DAttributes(position));
    return eventInstance;
}

void AudioManager::SetParameterValue(const EventGuid& eventGuid, engine::ParameterId paramId, float value) {
    GetEvent(eventGuid).SetParameter(paramId, value);
}

// The value is passed on unclamped to both the listener and the master bus, and the stored setting
// is not changed, so a caller that wants the volume kept must save it separately.
void AudioManager::SetVolume(float volume) {
    engine::SoundSystem::Get().SetListenerVolume(volume);
    allBusSfx.SetVolume(volume);
}

float AudioManager::GetVolumeMainFX() const {
    return mainFXBus.volume();
}

void AudioManager::SetVolumeMainFX(float volume) {
    mainFXBus.SetVolume(volume);
}

// Every state other than Swimming asks for a stop, whether or not the player was swimming before;
// that costs one cache lookup when the sound was never played.
void AudioManager::OnPlayerStateChanged(PlayerState state) {
    if (state == PlayerState::Swimming)
        Play(z_SoundConst::Event::Character_Player_pl_swimming);
    else
        StopSwimming();
}

// Reached from a state change and from island travel, so it must tolerate repeated calls and calls
// before the first swim.
void AudioManager::StopSwimming() {
    Stop(z_SoundConst::Event::Character_Player_pl_swimming, StopMode::AllowFadeout);
}

AudioManager::TerrainSoundType AudioManager::GetTerrainSoundType(const engine::Color& terrainPixelColor,
                                                                 const engine::Material& material) const {
    // Picks the splat layer with the largest weight. Alpha wins only when strictly greater than
    // the colours, and ties between colours go to red, then green. For r 0.1, g 0.6, b 0.3, a 0.6
    // the strongest colour is 0.6, alpha merely ties, red is lower and green matches, giving
    // _V_T2M_Splat2. An all-zero pixel gives _V_T2M_Splat1.
    const float strongestColour = std::max({terrainPixelColor.r, terrainPixelColor.g, terrainPixelColor.b});
    const char* splat = terrainPixelColor.a > strongestColour    ? "_V_T2M_Splat4"
                        : terrainPixelColor.r >= strongestColour ? "_V_T2M_Splat1"
                        : terrainPixelColor.g >= strongestColour ? "_V_T2M_Splat2"
                                                                 : "_V_T2M_Splat3";
    const std::shared_ptr<engine::Texture> texture = material.GetTexture(splat);
    // A missing texture and one that is not a Texture2D both end here, which also keeps the name
    // call below from using a null pointer.
    if (!std::dynamic_pointer_cast<engine::Texture2D>(texture)) return TerrainSoundType::Default;
    const std::string name = LowerCase(texture->name());
    // Grass words are tested first, so a name with words from both lists counts as grass:
    // "dirt_ground" gives Grass although "ground" is a stone word.
    if (ContainsAny(name, grassTextureNames)) return TerrainSoundType::Grass;
    if (ContainsAny(name, stoneTextureNames)) return TerrainSoundType::Stone;
    return TerrainSoundType::Default;
}
