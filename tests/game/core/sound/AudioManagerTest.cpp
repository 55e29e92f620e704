/*
 * Tests AudioManager against a backend that records the voices it is given. The tests start, pause
 * and stop sounds by id, by path or per scene object, then read the returned instances, the
 * backend's list of starts or its last mix. A second, parameterized group checks how a terrain
 * pixel and a material are turned into a surface type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture2D.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/IslandManager.hpp"
#include "tests/support/TestApp.hpp"

namespace audio_manager_test {
namespace {

using Event = z_SoundConst::Event;
using engine::PlaybackState;
using engine::StopMode;

constexpr const char* kClickPath = "event:/UI/ui_click";
constexpr const char* kBuildPath = "event:/Character/Items/pl_build";
constexpr const char* kSwimmingPath = "event:/Character/Player/pl_swimming";

class AudioManagerTest : public testing_support::AppTest {
protected:
    AudioManagerTest() {
        content::RegisterSoundProject(app());
        // The project and the backend are set before the manager exists, so that its sounds go to
        // this backend from the start. The step at the end lets both components start up, after
        // which the settings' volume is in force.
        engine::SoundSystem::Get().SetBackend(backend);
        engine::SceneObject& object = engine::SceneObject::Create("sound");
        settings = &object.AddComponent<SettingsGameManager>();
        audio = &object.AddComponent<AudioManager>();
        app().Step();
    }

    // Counts starts over the whole test, so a restarted instance counts again and a stopped one
    // still counts.
    int Started(std::string_view path) const {
        return static_cast<int>(
            std::count_if(backend->started.begin(), backend->started.end(),
                          [&](const engine::SoundVoice& voice) { return voice.name == path; }));
    }
    static engine::SceneObject& At(const char* name, const engine::Vector3& position) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.transform().SetPosition(position);
        return object;
    }

    std::shared_ptr<engine::RecordingSoundBackend> backend =
        std::make_shared<engine::RecordingSoundBackend>();
    SettingsGameManager* settings = nullptr;
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, ASharedSoundIsOneInstanceRestartedOnEveryPlay) {
    audio->PlayUIClick();
    audio->PlayUIClick();
    EXPECT_EQ(Started(kClickPath), 2);
    // Two starts but one instance: the id and the path lead to the same shared sound.
    EXPECT_EQ(audio->GetEvent(Event::UI_ui_click), audio->GetEvent(kClickPath));
    EXPECT_TRUE(AudioManager::IsPlaying(audio->GetEvent(Event::UI_ui_click)));
}

TEST_F(AudioManagerTest, StopByIdOrPathStopsOnlyAnExistingSharedInstance) {
    const engine::Guid missing = engine::EventIdFromPath("event:/Missing");
    audio->Stop(missing, StopMode::Immediate);
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error)) << "no instance was asked for";
    audio->SetPaused(missing, true);
    EXPECT_TRUE(log().Contains("", engine::LogLevel::Error)) << "pausing asks for one";

    const engine::EventInstance swimming = audio->Play(Event::Character_Player_pl_swimming);
    // Started by id and stopped by path; the handle from Play sees the stop because both name the
    // same instance.
    audio->Stop(kSwimmingPath, StopMode::Immediate);
    EXPECT_EQ(swimming.playbackState(), PlaybackState::Stopped);
}

TEST_F(AudioManagerTest, PausingAnUnplayedSoundCreatesItPaused) {
    audio->SetPaused(Event::Character_Player_pl_swimming, true);
    // Play does not lift the pause set beforehand. The step below gives the backend a mix to
    // inspect.
    const engine::EventInstance swimming = audio->Play(Event::Character_Player_pl_swimming);
    EXPECT_TRUE(swimming.paused());
    app().Step();
    EXPECT_TRUE(backend->lastMix.voices.empty()) << "a paused instance is not heard";
}

TEST_F(AudioManagerTest, EachObjectHasItsOwnInstanceAtItsOwnPlace) {
    engine::SceneObject& left = At("left", {-5.0f, 0.0f, 0.0f});
    engine::SceneObject& right = At("right", {5.0f, 0.0f, 0.0f});
    const engine::EventInstance leftBuild = audio->Play(left, kBuildPath);
    const engine::EventInstance rightBuild = audio->Play(right, kBuildPath);
    EXPECT_FALSE(leftBuild == rightBuild);
    EXPECT_FLOAT_EQ(leftBuild.attributes3D().position.x, -5.0f);
    EXPECT_FLOAT_EQ(rightBuild.attributes3D().position.x, 5.0f);
    EXPECT_EQ(audio->GetEvent(left, Event::Character_Items_pl_build), leftBuild);

    audio->StopAll(left, StopMode::Immediate);
    EXPECT_EQ(leftBuild.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(rightBuild.playbackState(), PlaybackState::Playing);
    // Stopping everything on an object that never played a sound must simply pass; there is
    // nothing to compare afterwards.
    audio->StopAll(At("silent", {}), StopMode::Immediate);
}

TEST_F(AudioManagerTest, PlayIfNotPlayedLeavesAPlayingSoundAlone) {
    audio->PlayIfNotPlayed(Event::Character_Player_pl_swimming);
    // Asked for by path while the sound started by id is playing, so there is no second start.
    // After the stop the same request starts it again, giving 2.
    audio->PlayIfNotPlayed(kSwimmingPath);
    EXPECT_EQ(Started(kSwimmingPath), 1);
    audio->Stop(Event::Character_Player_pl_swimming, StopMode::Immediate);
    audio->PlayIfNotPlayed(Event::Character_Player_pl_swimming);
    EXPECT_EQ(Started(kSwimmingPath), 2);
}

TEST_F(AudioManagerTest, TheBuildSoundPlaysAtItsPointAfterTheDelay) {
    app().SetFrameDeltaTime(0.05f);
    audio->PlayBuildSoundAtPosition({1.0f, 2.0f, 3.0f});
    // Frames last 0.05 s. After three, at 0.15 s, the first sound has not begun, and the second
    // request is made. At 0.25 s only the first has started, still at its own z of 3. At 0.40 s
    // the second request is 0.25 s old and has started too.
    app().Step(3);
    EXPECT_EQ(Started(kBuildPath), 0) << "not before the delay";
    audio->PlayBuildSoundAtPosition({7.0f, 0.0f, 0.0f});
    app().Step(2);
    EXPECT_EQ(Started(kBuildPath), 1);
    EXPECT_FLOAT_EQ(audio->GetEvent(Event::Character_Items_pl_build).attributes3D().position.z, 3.0f);
    app().Step(3);
    EXPECT_EQ(Started(kBuildPath), 2);
    EXPECT_FLOAT_EQ(audio->GetEvent(Event::Character_Items_pl_build).attributes3D().position.x, 7.0f);
}

TEST_F(AudioManagerTest, TheVolumeSetsTheListenerAndTheMasterBus) {
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    EXPECT_FLOAT_EQ(sound.listenerVolume(), 0.75f) << "the settings' volume at start";
    audio->SetVolume(0.0f);
    EXPECT_FLOAT_EQ(sound.listenerVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sound.GetBus("bus:/").volume(), 0.0f);
    audio->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(sound.GetBus("bus:/").volume(), 1.0f);
    audio->SetVolumeMainFX(0.2f);
    EXPECT_FLOAT_EQ(audio->GetVolumeMainFX(), 0.2f);
    EXPECT_FLOAT_EQ(sound.GetBus("bus:/MAIN FX").volume(), 0.2f);
}

TEST_F(AudioManagerTest, ATripStopsTheSwimmingSound) {
    const engine::EventInstance swimming = audio->Play(Event::Character_Player_pl_swimming);
    IslandManager::PlayerTraveled().Raise();
    // Compared with Playing rather than Stopped, so a sound that is still fading out passes as
    // well.
    EXPECT_NE(swimming.playbackState(), PlaybackState::Playing);
}

TEST_F(AudioManagerTest, DestroyingTheManagerEndsItsOwnAndTheSharedSoundsOnly) {
    engine::SceneObject& other = At("other", {});
    const engine::EventInstance shared = audio->Play(Event::Character_Player_pl_swimming);
    // Three owners: no object for the shared sound, the manager's own object, and another object.
    // Only the last sound may outlive the manager; the handles are taken beforehand so that they
    // can be asked after the destruction.
    const engine::EventInstance own = audio->Play(audio->gameObject(), Event::Character_Player_pl_heartbeat);
    const engine::EventInstance foreign = audio->Play(other, Event::Character_Player_pl_heartbeat);
    engine::DestroyImmediate(audio->gameObject());
    EXPECT_FALSE(shared.isValid()) << "stopped and released";
    EXPECT_EQ(own.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(foreign.playbackState(), PlaybackState::Playing);
}

// pixel holds one weight per channel; splat is the material slot that textureName is put in, which
// need not be the slot of the strongest channel.
struct TerrainCase {
    engine::Color pixel;
    const char* splat;
    const char* textureName;
    AudioManager::TerrainSoundType expected;
};
void PrintTo(const TerrainCase& c, std::ostream* os) {
    *os << c.splat << " " << c.textureName;
}

class TerrainSoundTest : public testing_support::AppTest, public testing::WithParamInterface<TerrainCase> {};

TEST_P(TerrainSoundTest, TheStrongestChannelsTextureNamesTheSurface) {
    const TerrainCase& c = GetParam();
    engine::Material material("Terrain");
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->SetName(c.textureName);
    material.SetTexture(c.splat, texture);
    AudioManager& audio = engine::SceneObject::Create("sound").AddComponent<AudioManager>();
    EXPECT_EQ(audio.GetTerrainSoundType(c.pixel, material), c.expected);
}

using Surface = AudioManager::TerrainSoundType;
// The strongest channel picks the slot: red Splat1, green Splat2, blue Splat3, alpha Splat4. On a
// tie the earlier channel wins, as in the first two rows. GrassyStone gives Grass, so grass is
// preferred when a name fits both. In the last row red at 0.9 points to Splat1, which was given no
// texture, so Stone in Splat2 is ignored and the result is Default.
INSTANTIATE_TEST_SUITE_P(
    Pixels, TerrainSoundTest,
    testing::Values(TerrainCase{{0.5f, 0.5f, 0.2f, 0.5f}, "_V_T2M_Splat1", "Sand_Beach", Surface::Grass},
                    TerrainCase{{0.1f, 0.6f, 0.6f, 0.0f}, "_V_T2M_Splat2", "CliffRock", Surface::Stone},
                    TerrainCase{{0.1f, 0.2f, 0.6f, 0.0f}, "_V_T2M_Splat3", "Water", Surface::Default},
                    TerrainCase{{0.1f, 0.2f, 0.3f, 0.9f}, "_V_T2M_Splat4", "GrassyStone", Surface::Grass},
                    TerrainCase{{0.9f, 0.0f, 0.0f, 0.0f}, "_V_T2M_Splat2", "Stone", Surface::Default}));

}  // namespace
}  // namespace audio_manager_test
