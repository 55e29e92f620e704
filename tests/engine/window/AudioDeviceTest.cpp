/*
 * Plays sounds through an output device opened on SDL's dummy driver and checks that a large burst
 * leaves no underruns, then that a driver SDL doesn't know gives no device. The fixture chooses
 * the driver, which has to happen before a device is opened, and loads a project with one event.
 * The burst test hands the device a bank of one tone, connects its back end to the sound system
 * and steps the app in real time while the device pulls frames from the mixer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/EventInstance.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/window/audio/AudioDevice.hpp"
#include "tests/support/TestApp.hpp"

namespace {

constexpr const char* kTick = "event:/Test/tick";

// Every name sounds: a short decaying tone.
class ToneBank final : public engine::SoundBank {
public:
    // The tone is built once, at the rate of the first call, and shared afterwards. It lasts a
    // quarter of a second like the 250 ms event: at 48000 frames a second that is 12000 samples.
    std::shared_ptr<const engine::SoundSample> Find(std::string_view, int32_t rate) override {
        if (!tone_) {
            engine::SoundSample sample;
            sample.sampleRate = rate;
            for (int i = 0; i < rate / 4; ++i)
                sample.frames.push_back(0.01f * static_cast<float>((i % 100) < 50));
            tone_ = std::make_shared<const engine::SoundSample>(std::move(sample));
        }
        return tone_;
    }

private:
    std::shared_ptr<const engine::SoundSample> tone_;
};

// SDL's timer-driven dummy output stands in for a sound card.
class AudioDeviceTest : public testing_support::AppTest {
protected:
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::SoundProject project;
        project.events = {{.path = kTick, .lengthMs = 250}};
        EXPECT_TRUE(engine::SoundSystem::Get().LoadProject(project));
    }
    ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // Game frames at about 60 a second for the given wall time.
    void PlayFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            app().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
};

TEST_F(AudioDeviceTest, ABurstOfAThousandOneShotsNeverMakesTheCallbackLate) {
    const auto device = engine::window::AudioDevice::Open(std::make_shared<ToneBank>());
    ASSERT_NE(device, nullptr);
    engine::SoundSystem::Get().SetBackend(device->backend());
    PlayFor(std::chrono::milliseconds(100));
    const uint64_t before = device->mixer().framesRendered();
    EXPECT_GT(before, 0u) << "the device pulls from the mixer";

    std::vector<engine::EventInstance> burst;
    for (int i = 0; i < 1000; ++i) {
        burst.push_back(engine::SoundSystem::Get().CreateInstance(kTick));
        // Distances run from 1 to 50 and then repeat: instance 49 sits at 50, instance 50 is back
        // at 1.
        burst.back().Set3DAttributes(engine::To3DAttributes({0.0f, 0.0f, 1.0f + static_cast<float>(i % 50)}));
        burst.back().Start();
    }
    PlayFor(std::chrono::milliseconds(400));
    EXPECT_GT(device->mixer().framesRendered(), before);
    EXPECT_LE(device->backend()->playingVoices(), engine::SoundMixer::kMaxVoices);
    EXPECT_EQ(device->underruns(), 0u);
    EXPECT_EQ(device->backend()->deferredFrames(), 0u);
    // The back end came from the device, so the sound system lets go of it before the device is
    // destroyed at the end of the test.
    engine::SoundSystem::Get().SetBackend(nullptr);
}

TEST_F(AudioDeviceTest, WithoutAnOutputTheDeviceIsMissingAndOneWarningSaysSo) {
    // Replaces the dummy driver that the fixture's constructor chose.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(engine::window::AudioDevice::Open(std::make_shared<ToneBank>()), nullptr);
    int warnings = 0;
    for (const engine::LogEntry& entry : app_->log().captured())
        if (entry.level == engine::LogLevel::Warning) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
