/*
 * Tests the components that place sounds in the scene: ambiences for island, weather, water and
 * raft, music, a following source and the interface click. A typical test adds a component to a
 * scene object, steps frames so that it starts, and asks the recording backend what was started or
 * is audible. The fixture creates the AudioManager before them. Stopped sounds may need time to
 * end, so tests step up to 120 frames before they check for silence or a released instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "content/audio/SoundProjectContent.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventData.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/core/sound/AudioSourceFollow.hpp"
#include "game/core/sound/DovoPlayerSound.hpp"
#include "game/core/sound/IslandEmbient.hpp"
#include "game/core/sound/MusicEventEmitter.hpp"
#include "game/core/sound/RainPlayerSound.hpp"
#include "game/core/sound/WaterEmb.hpp"
#include "game/core/sound/z_SfxUiClick.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/world/IslandData.hpp"
#include "game/world/IslandManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/support/TestApp.hpp"

namespace sound_components_test {
namespace {

using IslandType = IslandRouteListData::IslandType;

constexpr std::string_view kIslandAmbience = "event:/Ambience/ISLAND/emb_forest_ISLAND";

class SoundComponentsTest : public testing_support::AppTest {
protected:
    SoundComponentsTest() {
        content::RegisterSoundProject(app());
        engine::SoundSystem::Get().SetBackend(backend);
        engine::SceneObject::Create("sound").AddComponent<AudioManager>();
    }
    // Looks at the last mixed frame, so step the app first. Started instead counts the starts
    // since the test began, whether or not the sound still plays.
    bool Audible(std::string_view path) const {
        return std::any_of(backend->lastMix.voices.begin(), backend->lastMix.voices.end(),
                           [&](const engine::SoundVoice& voice) { return voice.name == path; });
    }
    int Started(std::string_view path) const {
        return static_cast<int>(
            std::count_if(backend->started.begin(), backend->started.end(),
                          [&](const engine::SoundVoice& voice) { return voice.name == path; }));
    }

    std::shared_ptr<engine::RecordingSoundBackend> backend =
        std::make_shared<engine::RecordingSoundBackend>();
};

struct IslandCase {
    IslandType type;
    int started;
};

class IslandAmbienceTest : public SoundComponentsTest, public testing::WithParamInterface<IslandCase> {};

TEST_P(IslandAmbienceTest, TheAmbienceStartsOnceTheIslandIsKnownButNotOnTheChristmasIsland) {
    IslandManager& islands = engine::SceneObject::Create("Islands").AddComponent<IslandManager>();
    islands.loadedIslandType = GetParam().type;
    IslandEmbient& ambience = engine::SceneObject::Create("Ambience").AddComponent<IslandEmbient>();
    // Set before the first frame, so the component has its event when it starts. The three frames
    // that follow would reveal a start that does not wait for CurrentIslandData.
    ambience.eventsRef = {std::string(kIslandAmbience)};
    app().Step(3);
    EXPECT_EQ(Started(kIslandAmbience), 0) << "nothing before the island data";
    islands.CurrentIslandData = engine::SceneObject::Create("Island").AddComponent<IslandData>();
    app().Step(2);
    EXPECT_EQ(Started(kIslandAmbience), GetParam().started);
}

INSTANTIATE_TEST_SUITE_P(Islands, IslandAmbienceTest,
                         testing::Values(IslandCase{IslandType::Island1, 1},
                                         IslandCase{IslandType::ChristmasIsland1, 0}));

struct WeatherCase {
    float rainess;
    bool snow;
    float wind;
    float rain;
};
void PrintTo(const WeatherCase& c, std::ostream* os) {
    *os << "raininess " << c.rainess << (c.snow ? " with snow" : "");
}

class WeatherAmbienceTest : public SoundComponentsTest, public testing::WithParamInterface<WeatherCase> {};

TEST_P(WeatherAmbienceTest, WindAndRainFollowTheRaininess) {
    const WeatherCase& c = GetParam();
    WeatherManager& weather = engine::SceneObject::Create("Weather").AddComponent<WeatherManager>();
    weather.pause = true;
    RainPlayerSound& sound = engine::SceneObject::Create("Rain").AddComponent<RainPlayerSound>();
    app().Step();
    // Set after the sound has already had a frame, so the parameters must travel to the new
    // targets; 300 frames are enough to arrive within 0.0001.
    weather.rainess = c.rainess;
    weather.snow = c.snow;
    app().Step(300);  // the parameters move at their seek speed
    EXPECT_NEAR(sound.rainState.GetParameter("wt_WIND"), c.wind, 1e-4f);
    EXPECT_NEAR(sound.rainState.GetParameter("wt_RAIN"), c.rain, 1e-4f);
    EXPECT_TRUE(Audible("event:/Ambience/emb_weather"));
}

INSTANTIATE_TEST_SUITE_P(Weather, WeatherAmbienceTest,
                         testing::Values(WeatherCase{0.9f, false, 6.0f, 8.5f},
                                         WeatherCase{0.9f, true, 6.0f, 1.0f},
                                         WeatherCase{0.3f, false, 1.0f, 1.0f},
                                         WeatherCase{0.6f, false, 2.25f, 1.0f}));

TEST(WeatherRainRuleTest, RaininessOfExactly07LeavesTheRainAsItIs) {
    // A marker that shows whether RainFor wrote to it. At exactly 0.7 without snow the call
    // returns false and leaves -1; with snow it returns true and writes 1.
    float rain = -1.0f;
    EXPECT_FALSE(RainPlayerSound::RainFor(0.7f, false, rain));
    EXPECT_FLOAT_EQ(rain, -1.0f);
    EXPECT_TRUE(RainPlayerSound::RainFor(0.7f, true, rain));
    EXPECT_FLOAT_EQ(rain, 1.0f);
}

TEST_F(SoundComponentsTest, AWaterAmbienceMadeInactiveAndActiveStaysSilent) {
    engine::SceneObject& raft = engine::SceneObject::Create("Raft");
    raft.AddComponent<WaterEmb>();
    app().Step(2);
    ASSERT_TRUE(Audible("event:/Ambience/emb_water"));
    // The 120 frames give the sound time to end. After reactivation it must stay silent, and the
    // start count of 1 shows that it was not restarted.
    raft.SetActive(false);
    app().Step(120);
    raft.SetActive(true);
    app().Step(2);
    EXPECT_FALSE(Audible("event:/Ambience/emb_water"));
    EXPECT_EQ(Started("event:/Ambience/emb_water"), 1);
}

TEST_F(SoundComponentsTest, DestroyedAmbiencesReleaseTheirInstances) {
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    WaterEmb& water = holder.AddComponent<WaterEmb>();
    RainPlayerSound& rain = holder.AddComponent<RainPlayerSound>();
    app().Step();
    // Copied out because the components are gone after DestroyImmediate; the handles then tell
    // whether the instances behind them were released.
    engine::EventInstance waterInstance = water.waterEmbInstance;
    engine::EventInstance rainInstance = rain.rainState;
    engine::DestroyImmediate(holder);
    app().Step(120);
    EXPECT_FALSE(waterInstance.isValid());
    EXPECT_FALSE(rainInstance.isValid());
}

TEST_F(SoundComponentsTest, AFollowingSourceStartedSoonAfterAStopStaysAndFadesInFromSilence) {
    engine::SceneObject& object = engine::SceneObject::Create("Music");
    AudioSourceFollow& follow = object.AddComponent<AudioSourceFollow>();
    follow.AudioSource = object.AddComponent<engine::AudioSource>();
    engine::SceneObject& target = engine::SceneObject::Create("Target");
    target.transform().SetPosition({3.0f, 1.0f, -2.0f});

    // The fade-in is still below 0.1 after one frame and has reached full volume after 71.
    follow.OnStart(target.transform());
    app().Step();
    EXPECT_LT(follow.AudioSource->volume(), 0.1f);
    EXPECT_EQ(object.transform().position(), engine::Vector3(3.0f, 1.0f, -2.0f));
    app().Step(70);
    EXPECT_FLOAT_EQ(follow.AudioSource->volume(), 1.0f);

    follow.OnStop();
    // Interrupts the fade-out part way. The restart comes 30 frames after the stop, and 45 more
    // make 75, past the 70 frames within which the last stop below deactivates the object. It is
    // still active here, so the restart must cancel the pending deactivation.
    app().Step(30);
    EXPECT_LT(follow.AudioSource->volume(), 1.0f);
    follow.OnStart(target.transform());
    app().Step(45);  // past the end of the stop's fade
    EXPECT_TRUE(object.activeSelf());
    EXPECT_GT(follow.AudioSource->volume(), 0.5f);
    follow.OnStop();
    app().Step(70);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FLOAT_EQ(follow.AudioSource->volume(), 0.0f);
}

TEST_F(SoundComponentsTest, AMusicEmitterPlaysOnceAtItsPlayMomentAndStopsAtItsStopMoment) {
    constexpr std::string_view kMusic = "event:/Ambience/ISLAND/Music/emb_music_ISLAND_1";
    engine::SceneObject& first = engine::SceneObject::Create("Music");
    MusicEventEmitter& emitter = first.AddComponent<MusicEventEmitter>();
    emitter.eventPath = std::string(kMusic);
    emitter.PlayEvent = engine::EmitterGameEvent::ObjectStart;
    emitter.StopEvent = engine::EmitterGameEvent::ObjectDestroy;
    engine::SceneObject& second = engine::SceneObject::Create("SameMusic");
    MusicEventEmitter& again = second.AddComponent<MusicEventEmitter>();
    again.eventPath = emitter.eventPath;
    // Has the same path and start moment as the first emitter, but the test sets no stop moment.
    // Its start must not restart the shared instance, and destroying the first emitter silences
    // the music although this one is still there.
    again.PlayEvent = engine::EmitterGameEvent::ObjectStart;
    app().Step(2);
    EXPECT_EQ(Started(kMusic), 1) << "the shared instance starts once";
    EXPECT_TRUE(Audible(kMusic));
    engine::DestroyImmediate(first);
    app().Step(120);
    EXPECT_FALSE(Audible(kMusic));
}

TEST_F(SoundComponentsTest, TheRaftAmbienceBindsToEachSpawnedPlayerAndReleasesTheOneBefore) {
    PlayerSpawner& spawner = engine::SceneObject::Create("Spawner").AddComponent<PlayerSpawner>();
    engine::SceneObject& firstObject = engine::SceneObject::Create("First");
    firstObject.transform().SetPosition({1.0f, 0.0f, 2.0f});
    // The player is in place before the sound component exists, so the component must pick it up
    // from LocalPlayer and not wait for a spawn event.
    spawner.LocalPlayer = firstObject.AddComponent<Player>();
    DovoPlayerSound& sound = engine::SceneObject::Create("Raft").AddComponent<DovoPlayerSound>();
    app().Step(2);
    // Kept as a copy, because dovoSoundInstance is replaced when the next player spawns.
    const engine::EventInstance first = sound.dovoSoundInstance;
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(first.attributes3D().position, engine::Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_TRUE(Audible("event:/Ambience/emb_dovo"));

    engine::SceneObject& secondObject = engine::SceneObject::Create("Second");
    secondObject.transform().SetPosition({-4.0f, 0.0f, 0.0f});
    // Raised by hand with LocalPlayer left as it was, so the sound has to take the new player from
    // the event's argument.
    spawner.OnPlayerSpawn.Raise(secondObject.AddComponent<Player>());
    app().Step(120);
    EXPECT_FALSE(first.isValid()) << "the earlier instance is released";
    EXPECT_EQ(sound.dovoSoundInstance.attributes3D().position, engine::Vector3(-4.0f, 0.0f, 0.0f));
    EXPECT_EQ(Started("event:/Ambience/emb_dovo"), 2);

    const engine::EventInstance second = sound.dovoSoundInstance;
    engine::DestroyImmediate(sound.gameObject());
    app().Step(120);
    EXPECT_FALSE(second.isValid());
    // The component must also remove its spawn subscription, or a later spawn would call into a
    // destroyed object.
    EXPECT_TRUE(spawner.OnPlayerSpawn.Empty());
}

TEST_F(SoundComponentsTest, AClickOnAnElementPlaysTheInterfaceClick) {
    z_SfxUiClick& click = engine::SceneObject::Create("Button").AddComponent<z_SfxUiClick>();
    engine::ui::PointerEventData pointer;
    // Calls the handler directly, without an event system; two clicks give two starts.
    click.OnPointerClick(pointer);
    click.OnPointerClick(pointer);
    app().Step();
    EXPECT_EQ(Started("event:/UI/ui_click"), 2);
}

}  // namespace
}  // namespace sound_components_test
