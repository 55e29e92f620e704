/*
 * Checks what reaches the mixer once buses, pauses, listeners and audio sources have had their
 * say. Settings are made through SoundSystem, Bus and AudioSource, a frame is run, and the
 * resulting voices and listeners are read from the recorded mix. Refused requests are checked
 * through the captured log as well as their return values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/EventInstance.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/engine/audio/SoundFixture.hpp"

namespace {

using engine::EventInstance;
using sound_testing::kClick;
using sound_testing::kWater;

class SoundMixTest : public sound_testing::SoundTest {
protected:
    // Gives -1 when the mix has no voice of that name, which keeps a missing voice apart from one
    // that is present at volume 0. With several voices of one name, the first counts.
    float VolumeOf(const char* path) const {
        for (const engine::SoundVoice& voice : mix().voices)
            if (voice.name == path) return voice.volume;
        return -1.0f;
    }
};

TEST_F(SoundMixTest, BusVolumesMultiplyDownTheirChain) {
    engine::Bus master = sound().GetBus("bus:/");
    engine::Bus effects = sound().GetBus("bus:/MAIN FX");
    ASSERT_TRUE(master.isValid());
    ASSERT_TRUE(effects.isValid());
    EventInstance water = sound().CreateInstance(kWater);
    EventInstance click = sound().CreateInstance(kClick);
    water.SetVolume(0.8f);
    water.Start();
    click.Start();

    master.SetVolume(0.5f);
    effects.SetVolume(0.25f);
    Run(0.1f);
    // The instance's own volume, the master bus and MAIN FX multiply to 0.1. The click names no
    // bus in the project, so only the master's 0.5 applies to it.
    EXPECT_FLOAT_EQ(VolumeOf(kWater), 0.8f * 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(VolumeOf(kClick), 0.5f);

    master.SetVolume(0.0f);
    Run(0.1f);
    // The muted voice is still in the mix; a dropped one would read as -1.
    EXPECT_FLOAT_EQ(VolumeOf(kWater), 0.0f) << "volume 0 mutes";
    master.SetVolume(1.0f);
    effects.SetVolume(1.0f);
    Run(0.1f);
    // Muting did not overwrite the instance's own volume, so 0.8 comes back once both buses are at
    // 1.
    EXPECT_FLOAT_EQ(VolumeOf(kWater), 0.8f);
}

TEST_F(SoundMixTest, PausedBusesAndASuspendedMixerHoldEveryEvent) {
    EventInstance water = sound().CreateInstance(kWater);
    EventInstance click = sound().CreateInstance(kClick);
    water.Start();
    sound().GetBus("bus:/MAIN FX").SetPaused(true);
    Run(0.1f);
    EXPECT_TRUE(mix().voices.empty());
    EXPECT_FALSE(water.paused()) << "the bus holds it, not the instance";
    sound().GetBus("bus:/MAIN FX").SetPaused(false);

    click.Start();
    sound().PauseAllEvents(true);
    sound().SuspendMixer();
    // Five times the click's length. Had its position moved on while held, it would be gone from
    // the mix checked after resuming.
    Run(1.0f);
    EXPECT_TRUE(mix().suspended);
    EXPECT_TRUE(mix().voices.empty());
    sound().ResumeMixer();
    sound().PauseAllEvents(false);
    Run(0.1f);
    EXPECT_EQ(mix().voices.size(), 2u) << "the one-shot did not run out while held";
}

TEST_F(SoundMixTest, UnknownBusesAndBadProjectsAreRefused) {
    // Capture has to be on before the refused load, whose messages are looked for below.
    log().StartCapture();
    EXPECT_FALSE(sound().GetBus("bus:/MUSIC").isValid());
    engine::SoundProject bad;
    // Three mistakes in one project: a bus without its parent bus:/A, a loop without a length, and
    // an event on an undeclared bus. One load reports all three, so it does not stop at the first,
    // and the event from the refused project cannot be found afterwards.
    bad.buses = {"bus:/A/B"};
    bad.events = {{.path = "event:/Loop", .loop = true}, {.path = "event:/X", .bus = "bus:/NONE"}};
    EXPECT_FALSE(sound().LoadProject(bad));
    EXPECT_TRUE(log().Contains("its parent bus is not declared", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("a loop needs a length", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("unknown bus 'bus:/NONE'", engine::LogLevel::Error));
    EXPECT_FALSE(sound().GetEvent(engine::EventIdFromPath("event:/X")).isValid());

    engine::SoundProject more;
    // The parent, bus:/MAIN FX, comes from the project that the fixture loaded.
    more.buses = {"bus:/MAIN FX/Impacts"};
    more.events = {{.path = "event:/Hit", .lengthMs = 100, .bus = "bus:/MAIN FX/Impacts"}};
    EXPECT_TRUE(sound().LoadProject(more)) << "buses of an earlier project count";
}

TEST_F(SoundMixTest, UpToEightListenersWithTheirPositions) {
    log().StartCapture();
    // A count above the maximum is cut down to it.
    sound().SetNumListeners(9);
    EXPECT_EQ(sound().numListeners(), engine::SoundSystem::kMaxListeners);
    // Each listener's z is its index, which lets the check below tell that the second one kept its
    // own position.
    for (int32_t i = 0; i < sound().numListeners(); ++i)
        sound().SetListenerAttributes(i, engine::To3DAttributes(engine::Vector3(0.0f, -1000.0f, float(i))));
    sound().SetNumListeners(2);
    Run(0.1f);
    ASSERT_EQ(mix().listeners.size(), 2u);
    EXPECT_EQ(mix().listeners[1].position, engine::Vector3(0.0f, -1000.0f, 1.0f));
    // Index 5 lies beyond the two listeners now in use, so the call logs an error.
    sound().SetListenerAttributes(5, {});
    EXPECT_TRUE(log().Contains("there is no listener 5", engine::LogLevel::Error));
}

TEST_F(SoundMixTest, AudioSourcesPlayOneShotsWhereTheirObjectIs) {
    engine::SceneObject& speaker = engine::SceneObject::Create("speaker");
    auto& source = speaker.AddComponent<engine::AudioSource>();
    const auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"horn", 0.3f});
    source.SetVolume(0.5f);
    engine::AudioListener::SetVolume(0.5f);
    source.PlayOneShot(clip);
    // Moved after the shot was fired: the mix has the object's position as of the frame, not as of
    // the call.
    speaker.transform().SetPosition({0.0f, 3.0f, 0.0f});
    Run(0.1f);
    ASSERT_EQ(mix().voices.size(), 1u);
    EXPECT_EQ(mix().voices[0].kind, engine::SoundVoice::Kind::Source);
    EXPECT_EQ(mix().voices[0].position, engine::Vector3(0.0f, 3.0f, 0.0f));
    // Source volume 0.5 times listener volume 0.5.
    EXPECT_FLOAT_EQ(mix().voices[0].volume, 0.25f);
    Run(0.3f);
    EXPECT_FALSE(source.isPlaying());

    log().StartCapture();
    source.SetEnabled(false);
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log().Contains("disabled audio source", engine::LogLevel::Warning));
}

}  // namespace
