/*
 * Tests the path from event instances through MixerSoundBackend to the samples that SoundMixer
 * renders. SteadyBank supplies constant-level sounds, so what is measured depends on position,
 * volume and voice choice and not on the waveform. StartAt places and starts an event, and Hear
 * runs one game frame before rendering and measuring. Starts, stops and volume changes are
 * therefore heard at the next Hear call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Attributes3D.hpp"
#include "engine/audio/EventInstance.hpp"
#include "engine/audio/MixerSoundBackend.hpp"
#include "engine/audio/SoundMixer.hpp"
#include "tests/engine/audio/SoundFixture.hpp"

namespace {

using engine::EventInstance;
using sound_testing::kClick;
using sound_testing::kMixerRate;
using sound_testing::kWater;

constexpr const char* kPop = "event:/Test/pop";          // 3-D one-shot, 1 s
constexpr const char* kNothing = "event:/Test/nothing";  // in the project, not in the bank
constexpr float kLevel = 0.001f;                         // small, so many voices never clip

// A steady level in every sound it knows, heard fully within 1 m and silent past 10 m.
class SteadyBank final : public engine::SoundBank {
public:
    // Makes two samples at most, one looping for kWater and one shared by the other names, and
    // hands the same objects out again. The rate counts only when a sample is first made.
    std::shared_ptr<const engine::SoundSample> Find(std::string_view name, int32_t rate) override {
        if (name == kNothing) return nullptr;
        const bool loop = name == kWater;
        // A reference to the member pointer, so that assigning to it below fills the cache.
        auto& kept = loop ? loop_ : once_;
        if (!kept) {
            engine::SoundSample sample;
            // As many frames as the rate, which is one second of sound.
            sample.frames.assign(static_cast<size_t>(rate), kLevel);
            sample.sampleRate = rate;
            sample.loop = loop;
            sample.minDistance = 1.0f;
            sample.maxDistance = 10.0f;
            kept = std::make_shared<const engine::SoundSample>(std::move(sample));
        }
        return kept;
    }

private:
    std::shared_ptr<const engine::SoundSample> loop_, once_;
};

struct Level {
    float left = 0.0f;
    float right = 0.0f;
};

class MixerBackendTest : public sound_testing::SoundTest {
protected:
    // Adds the two events only these tests need; kWater and kClick come from the fixture. The
    // backend is then switched to the one that feeds the mixer.
    MixerBackendTest() {
        engine::SoundProject project;
        project.events = {{.path = kPop, .lengthMs = 1000}, {.path = kNothing, .lengthMs = 1000}};
        EXPECT_TRUE(sound().LoadProject(project));
        sound().SetBackend(device);
    }

    // One frame of the game, then a tenth of a second of output; the mean level per ear.
    Level Hear() {
        // Has to come before Render, because the frame passes pending changes on to the mixer.
        app().Step();
        // Samples alternate left and right, so a tenth of a second takes 2 * rate / 10 floats.
        std::vector<float> out(2 * kMixerRate / 10);
        mixer->Render(out);
        Level level;
        for (size_t i = 0; i < out.size(); i += 2) {
            level.left += std::abs(out[i]);
            level.right += std::abs(out[i + 1]);
        }
        const float frames = static_cast<float>(out.size() / 2);
        return {level.left / frames, level.right / frames};
    }

    // The position is set before Start, so the voice is never placed at the default spot first.
    EventInstance StartAt(const char* path, engine::Vector3 position) {
        EventInstance instance = sound().CreateInstance(path);
        instance.Set3DAttributes(engine::To3DAttributes(position));
        instance.Start();
        return instance;
    }

    int Warnings(std::string_view about) const {
        int count = 0;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.level == engine::LogLevel::Warning && entry.message.find(about) != std::string::npos)
                ++count;
        return count;
    }

    // Declared before device, which is built from it.
    std::shared_ptr<engine::SoundMixer> mixer = std::make_shared<engine::SoundMixer>(kMixerRate);
    std::shared_ptr<engine::MixerSoundBackend> device =
        std::make_shared<engine::MixerSoundBackend>(mixer, std::make_shared<SteadyBank>());
};

TEST_F(MixerBackendTest, AVoiceIsHeardFromTheSideOfTheListenerItIsOnAndNotPastItsReach) {
    struct Case {
        const char* where;
        engine::Vector3 position;
        bool louderLeft, louderRight, silent;
    };
    // The listener stands at the origin facing +z with +y up, so +x is on its right.
    const Case cases[] = {
        {"left", {-3.0f, 0.0f, 0.0f}, true, false, false},
        {"right", {3.0f, 0.0f, 0.0f}, false, true, false},
        {"ahead", {0.0f, 0.0f, 3.0f}, false, false, false},
        {"past the reach", {-12.0f, 0.0f, 0.0f}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EventInstance water = StartAt(kWater, c.position);
        const Level level = Hear();
        if (c.silent) {
            EXPECT_EQ(level.left, 0.0f);
            EXPECT_EQ(level.right, 0.0f);
        } else {
            EXPECT_GT(level.left + level.right, 0.0f);
            // An ear counts as louder only when it exceeds the other by a fifth. For the sound
            // ahead both comparisons must be false, which means the ears are about equal.
            EXPECT_EQ(level.left > 1.2f * level.right, c.louderLeft);
            EXPECT_EQ(level.right > 1.2f * level.left, c.louderRight);
        }
        water.Stop(engine::StopMode::Immediate);
        // The loop would go on sounding, so this frame lets the stop take effect before the next
        // case is measured.
        Hear();
    }
}

TEST_F(MixerBackendTest, TheListenerTurningSwapsTheEars) {
    engine::Attributes3D turned;
    turned.forward = {0.0f, 0.0f, -1.0f};
    sound().SetListenerAttributes(0, turned);
    StartAt(kWater, {-3.0f, 0.0f, 0.0f});
    Hear();  // a voice starts with the ears of the frame before
    const Level level = Hear();
    EXPECT_GT(level.right, 1.2f * level.left) << "facing -z, -x is on the right";
}

TEST_F(MixerBackendTest, FlatEventsAreCentredAndFarOnesFallOffWithDistance) {
    // At 50 m this is well past the sample's reach of 10 m, yet it must be heard equally in both
    // ears: a flat event ignores its position.
    EventInstance click = StartAt(kClick, {50.0f, 0.0f, 0.0f});
    const Level flat = Hear();
    EXPECT_NEAR(flat.left, flat.right, 1e-6f);
    EXPECT_GT(flat.left, 0.0f);
    click.Stop(engine::StopMode::Immediate);

    // At 1 m the sound is still at full level; at 4 m it must have dropped below half. Both lie
    // straight ahead, so one ear is enough to compare.
    EventInstance near = StartAt(kPop, {0.0f, 0.0f, 1.0f});
    const float nearLevel = Hear().left;
    near.Stop(engine::StopMode::Immediate);
    StartAt(kPop, {0.0f, 0.0f, 4.0f});
    const float farLevel = Hear().left;
    EXPECT_GT(farLevel, 0.0f);
    EXPECT_LT(farLevel, 0.5f * nearLevel);
}

TEST_F(MixerBackendTest, ABurstOfAThousandOneShotsKeepsTheLoudestVoices) {
    // Nine hundred far pops first, then a hundred near ones: the near ones take every slot.
    std::vector<EventInstance> pops;
    // All thousand start before a single frame runs, and the quiet ones come first, so giving out
    // slots in order of arrival would fail the checks below.
    for (int i = 0; i < 1000; ++i) pops.push_back(StartAt(kPop, {0.0f, 0.0f, i < 900 ? 8.0f : 0.5f}));
    const Level level = Hear();
    EXPECT_EQ(device->playingVoices(), engine::SoundMixer::kMaxVoices);
    EXPECT_EQ(mixer->activeVoices(), engine::SoundMixer::kMaxVoices);
    // A sound straight ahead reaches each ear at the square root of one half, about 0.000707 here.
    // Near pops stand within 1 m and lose nothing to distance, so a far pop in any slot would
    // lower the sum.
    const float nearVoice = kLevel * std::sqrt(0.5f);
    EXPECT_NEAR(level.left, engine::SoundMixer::kMaxVoices * nearVoice, 1e-4f) << "only near voices sound";
    EXPECT_EQ(device->deferredFrames(), 0u);

    // The dropped ones do not come back once the near ones end.
    for (int i = 900; i < 1000; ++i) pops[static_cast<size_t>(i)].Stop(engine::StopMode::Immediate);
    // The stops have freed the slots, and the far pops last 1 s, of which only a tenth has been
    // rendered. A count of 0 therefore means they were dropped for good, not that they had ended.
    Hear();
    EXPECT_EQ(device->playingVoices(), 0);
}

TEST_F(MixerBackendTest, PausesAndBusVolumesSilenceTheOutputAndResumingPicksUpAgain) {
    StartAt(kWater, {0.0f, 0.0f, 1.0f});
    const float playing = Hear().left;
    ASSERT_GT(playing, 0.0f);

    sound().GetBus("bus:/").SetVolume(0.0f);
    Hear();  // the gain glides to its new value over one block
    EXPECT_EQ(Hear().left, 0.0f) << "master volume 0";
    sound().GetBus("bus:/").SetVolume(1.0f);
    // Only checks for sound, since the gain is still gliding up in this block. It also completes
    // the glide, which the comparison with the first level below needs.
    EXPECT_GT(Hear().left, 0.0f);

    sound().PauseAllEvents(true);
    // Unlike the volume change, a pause must silence the very next block, so no extra Hear comes
    // first.
    EXPECT_EQ(Hear().left, 0.0f) << "paused";
    sound().PauseAllEvents(false);
    // The steady sample makes the level comparable from block to block, wherever in the loop
    // playback resumes.
    EXPECT_NEAR(Hear().left, playing, 1e-6f);

    sound().SuspendMixer();
    EXPECT_EQ(Hear().left, 0.0f) << "suspended";
}

TEST_F(MixerBackendTest, AnUnknownSoundIsWarnedAboutOnceAndPlaysNothing) {
    StartAt(kNothing, {0.0f, 0.0f, 1.0f});
    // A second start and a second frame give the warning two chances to repeat; the count below
    // must still be 1.
    StartAt(kNothing, {0.0f, 0.0f, 1.0f});
    const Level level = Hear();
    Hear();
    EXPECT_EQ(level.left, 0.0f);
    EXPECT_EQ(device->playingVoices(), 0);
    EXPECT_EQ(Warnings(kNothing), 1);
}

}  // namespace
