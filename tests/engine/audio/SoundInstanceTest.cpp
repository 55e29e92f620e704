/*
 * Drives EventInstance handles through starting, stopping, pausing, releasing, seeking parameters
 * and moving. Results are read in two places: from the handle itself, and from the recording back
 * end, which lists the starts it was given and keeps the last mix. The tests run frames before
 * they read that mix. Lengths and fades in the fixture's project are whole numbers of 0.1 s
 * frames, so each expected moment falls on a frame.
 */
#include <gtest/gtest.h>

#include "engine/audio/EventInstance.hpp"
#include "engine/audio/SoundIds.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/engine/audio/SoundFixture.hpp"

namespace {

using engine::EventInstance;
using engine::PlaybackState;
using engine::StopMode;
using sound_testing::kClick;
using sound_testing::kHeartbeat;
using sound_testing::kWater;

class SoundInstanceTest : public sound_testing::SoundTest {};

// The click lasts 200 ms, or two frames. Started again after one frame, it has 100 ms left when
// the first start would have run out, and ends one frame later. The back end sees two starts but a
// single voice, because the restart reuses the instance.
TEST_F(SoundInstanceTest, StartingAPlayingInstanceRestartsIt) {
    EventInstance click = sound().CreateInstance(kClick);
    click.Start();
    Run(0.1f);
    click.Start();
    Run(0.1f);
    EXPECT_EQ(click.playbackState(), PlaybackState::Playing) << "200 ms after the first start";
    EXPECT_EQ(backend->started.size(), 2u);
    EXPECT_EQ(mix().voices.size(), 1u);
    Run(0.1f);
    EXPECT_EQ(click.playbackState(), PlaybackState::Stopped) << "a one-shot stops at its end";
    EXPECT_TRUE(mix().voices.empty());
}

TEST_F(SoundInstanceTest, FadeOutStopsAfterTheEventsFadeAndImmediateAtOnce) {
    EventInstance water = sound().CreateInstance(kWater);
    water.Start();
    Run(2.0f);
    EXPECT_EQ(water.playbackState(), PlaybackState::Playing) << "a loop plays on";

    water.Stop(StopMode::AllowFadeout);
    EXPECT_EQ(water.playbackState(), PlaybackState::Stopping);
    Run(0.2f);
    ASSERT_EQ(mix().voices.size(), 1u);
    // 0.2 s into a fade of 0.5 s leaves 1 - 0.2 / 0.5 = 0.6 of the volume.
    EXPECT_NEAR(mix().voices[0].volume, 0.6f, 1e-4f);
    Run(0.3f);
    EXPECT_EQ(water.playbackState(), PlaybackState::Stopped);

    water.Start();
    EXPECT_EQ(water.playbackState(), PlaybackState::Playing) << "a stopped instance starts again";
    water.Stop(StopMode::Immediate);
    EXPECT_EQ(water.playbackState(), PlaybackState::Stopped);
}

// Release makes the handle and its copies invalid at once, but leaves the started sound alone.
// Later calls on the handle must not reach that sound: its volume stays 1 and no second start is
// recorded.
TEST_F(SoundInstanceTest, AReleasedHandleIsInertWhileTheSoundPlaysToItsEnd) {
    EventInstance click = sound().CreateInstance(kClick);
    const EventInstance copy = click;
    click.Start();
    click.Release();
    EXPECT_FALSE(click.isValid());
    EXPECT_FALSE(copy.isValid());
    click.SetVolume(0.0f);
    click.Start();
    EXPECT_EQ(click.playbackState(), PlaybackState::Stopped);
    EXPECT_EQ(backend->started.size(), 1u);

    Run(0.1f);
    ASSERT_EQ(mix().voices.size(), 1u);
    EXPECT_FLOAT_EQ(mix().voices[0].volume, 1.0f);
    Run(0.1f);
    EXPECT_TRUE(mix().voices.empty());
}

TEST_F(SoundInstanceTest, APausedInstanceStandsStill) {
    EventInstance click = sound().CreateInstance(kClick);
    click.Start();
    click.SetPaused(true);
    Run(1.0f);
    EXPECT_EQ(click.playbackState(), PlaybackState::Playing);
    // A paused instance still reports Playing, yet gives the mix no voice.
    EXPECT_TRUE(mix().voices.empty());
    click.SetPaused(false);
    // The pause outlasted the click's 200 ms five times over; that it needs these two frames to
    // end shows its position did not advance.
    Run(0.2f);
    EXPECT_EQ(click.playbackState(), PlaybackState::Stopped);
}

TEST_F(SoundInstanceTest, ParametersSeekClampAndAnswerByNameAndId) {
    EventInstance heart = sound().CreateInstance(kHeartbeat);
    const engine::ParameterId health = engine::ParameterIdFromName(kHeartbeat, "pl_Health");
    EXPECT_FLOAT_EQ(heart.GetParameter("pl_Health"), 100.0f);
    heart.Start();
    heart.SetParameter(health, 40.0f);
    // Without the third argument a new value is approached at the seek speed: 100 - 50 * 0.4 = 80.
    Run(0.4f);
    EXPECT_NEAR(heart.GetParameter(health), 80.0f, 1e-3f) << "50 units per second";
    // The way from 100 to 40 takes 1.2 s and 1.4 s have now passed, so the value must rest on its
    // target and not run past it.
    Run(1.0f);
    EXPECT_FLOAT_EQ(heart.GetParameter("pl_Health"), 40.0f);

    heart.SetParameter("pl_Health", 250.0f, true);
    EXPECT_FLOAT_EQ(heart.GetParameter(health), 100.0f) << "clamped, and at once";

    log().StartCapture();
    heart.SetParameter("pl_Stamina", 1.0f);
    // An unknown parameter reads as 0 and logs an error.
    EXPECT_FLOAT_EQ(heart.GetParameter("pl_Stamina"), 0.0f);
    EXPECT_TRUE(log().Contains("has no parameter 'pl_Stamina'", engine::LogLevel::Error));
}

TEST_F(SoundInstanceTest, AnAttachedInstanceFollowsItsObjectUntilDetached) {
    engine::SceneObject& boat = engine::SceneObject::Create("boat");
    boat.transform().SetPosition({1.0f, 0.0f, 0.0f});
    EventInstance water = sound().CreateInstance(kWater);
    water.AttachTo(boat.transform());
    water.Start();
    // The position is taken from the object at the start itself, before a frame has run.
    EXPECT_EQ(backend->started.back().position, engine::Vector3(1.0f, 0.0f, 0.0f));

    boat.transform().SetPosition({5.0f, 0.0f, 0.0f});
    Run(0.1f);
    ASSERT_EQ(mix().voices.size(), 1u);
    EXPECT_EQ(mix().voices[0].position, engine::Vector3(5.0f, 0.0f, 0.0f));

    water.Detach();
    boat.transform().SetPosition({9.0f, 0.0f, 0.0f});
    Run(0.1f);
    // After Detach the sound stays at the last position it followed, 5, and does not jump back to
    // where it started.
    EXPECT_EQ(mix().voices[0].position, engine::Vector3(5.0f, 0.0f, 0.0f));
    water.Set3DAttributes(engine::To3DAttributes(engine::Vector3(0.0f, 2.0f, 0.0f)));
    EXPECT_EQ(water.attributes3D().position, engine::Vector3(0.0f, 2.0f, 0.0f));
}

TEST_F(SoundInstanceTest, IdsComeFromPathsAndLookupsOfUnknownEventsFailSafely) {
    const engine::Guid id = engine::EventIdFromPath(kClick);
    EXPECT_EQ(sound().LookupId(kClick), id);
    // An id survives the trip through its text form.
    EXPECT_EQ(engine::Guid::Parse(id.ToString()), id);
    EXPECT_EQ(sound().GetEvent(id).path(), kClick);
    EXPECT_EQ(sound().GetEvent(kClick).lengthMs(), 200);
    EXPECT_TRUE(sound().GetEvent(kClick).isOneShot());
    EXPECT_FALSE(sound().GetEvent(kWater).isOneShot());

    log().StartCapture();
    EXPECT_TRUE(sound().LookupId("event:/Nowhere").IsNull());
    EventInstance none = sound().CreateInstance("event:/Nowhere");
    EXPECT_FALSE(none.isValid());
    // Calls on the invalid handle do nothing, as the empty list of starts shows below.
    none.Start();
    none.Stop();
    none.Release();
    EXPECT_TRUE(log().Contains("no event at the path 'event:/Nowhere'", engine::LogLevel::Error));
    EXPECT_TRUE(backend->started.empty());
}

// Digits are read in either case and written in lower case.
TEST(GuidText, ParsesOnlyTheHyphenatedForm) {
    const auto guid = engine::Guid::Parse("0123ABCD-4567-89ab-cdef-0123456789AB");
    ASSERT_TRUE(guid.has_value());
    EXPECT_EQ(guid->ToString(), "0123abcd-4567-89ab-cdef-0123456789ab");
    // Has all 32 digits but only three hyphens; the next text is one digit short, and the last
    // holds a g, which is no hex digit.
    EXPECT_FALSE(engine::Guid::Parse("0123abcd45678-9ab-cdef-0123456789ab"));
    EXPECT_FALSE(engine::Guid::Parse("0123abcd-4567-89ab-cdef-0123456789a"));
    EXPECT_FALSE(engine::Guid::Parse("0123abcg-4567-89ab-cdef-0123456789ab"));
}

}  // namespace
