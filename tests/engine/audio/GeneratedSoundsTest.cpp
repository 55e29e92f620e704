/*
 * Checks the sounds the game generates for its events, first as raw samples and then as mixed
 * output. The plain tests ask a GeneratedSounds bank for a path at the mixer's rate and measure
 * the frames. The fixture at the end plays events through the SoundSystem, a backend and a mixer,
 * to show that parameters change the rendered level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/GeneratedSounds.hpp"
#include "content/audio/SoundProjectContent.hpp"
#include "content/audio/SoundRecipes.hpp"
#include "engine/audio/EventInstance.hpp"
#include "engine/audio/MixerSoundBackend.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "tests/engine/audio/SoundFixture.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using sound_testing::kMixerRate;

// Root mean square, a measure of average loudness. The sum is kept in double so that small squares
// are not lost in a long sound. An empty buffer gives 0 instead of dividing by zero, and so counts
// as silent.
double Rms(const std::vector<float>& frames) {
    double sum = 0.0;
    for (const float f : frames) sum += static_cast<double>(f) * f;
    return frames.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(frames.size()));
}

TEST(GeneratedSoundsTest, EveryEventOfTheGameHasANonSilentSoundThatLoopsWhenTheEventDoes) {
    content::GeneratedSounds bank;
    for (const engine::SoundEventDeclaration& event : content::GameSoundProject().events) {
        SCOPED_TRACE(event.path);
        const auto sample = bank.Find(event.path, kMixerRate);
        // Stops the test here on a missing sound, because the checks below dereference it.
        ASSERT_NE(sample, nullptr);
        EXPECT_GT(Rms(sample->frames), 0.001);
        EXPECT_EQ(sample->loop, event.loop);
        EXPECT_EQ(sample->sampleRate, kMixerRate);
        // Effects refer to parameters by name, so a misspelt one would match nothing in the event.
        for (const engine::SoundParameterEffect& effect : sample->effects)
            EXPECT_TRUE(std::ranges::any_of(event.parameters,
                                            [&](const auto& p) { return p.name == effect.parameter; }))
                << effect.parameter << " is a parameter of the event";
    }
}

TEST(GeneratedSoundsTest, SoundsAreTheSameEveryTimeMadeOnceAndUnknownNamesHaveNone) {
    content::GeneratedSounds first, second;
    const auto water = first.Find("event:/Ambience/emb_water", kMixerRate);
    ASSERT_NE(water, nullptr);
    // Contents are compared here because the two banks hold separate objects. The "kept" check
    // below compares pointers instead, to show that one bank returns the same sample again.
    EXPECT_EQ(water->frames, second.Find("event:/Ambience/emb_water", kMixerRate)->frames) << "deterministic";
    EXPECT_EQ(water, first.Find("event:/Ambience/emb_water", kMixerRate)) << "kept";
    EXPECT_NE(water->frames, first.Find("event:/Ambience/ISLAND/emb_water_ISLAND", kMixerRate)->frames)
        << "each name seeds its own noise";
    EXPECT_EQ(first.Find("event:/Nowhere/none", kMixerRate), nullptr);
    EXPECT_EQ(content::FindRecipe("event:/Nowhere/none"), nullptr);
}

TEST(GeneratedSoundsTest, AHookThrowPeaksEarlyAndASeaBedKeepsItsLevelAcrossTheLoop) {
    content::GeneratedSounds bank;
    const auto swing = bank.Find("event:/Weapons/Handling/wp_melee_swing_edgy", kMixerRate);
    size_t loudest = 0;
    // The strict comparison keeps the first of several equal peaks, and abs lets a negative peak
    // count.
    for (size_t i = 0; i < swing->frames.size(); ++i)
        if (std::abs(swing->frames[i]) > std::abs(swing->frames[loudest])) loudest = i;
    EXPECT_LT(loudest, static_cast<size_t>(kMixerRate / 10)) << "within 100 ms of its start";

    const auto sea = bank.Find("event:/Ambience/emb_water", kMixerRate);
    const size_t second = static_cast<size_t>(kMixerRate);
    // Looks at each whole second by itself, since a fade at one end could hide in the average of
    // the entire sound. A remainder shorter than a second is not measured.
    for (size_t start = 0; start + second <= sea->frames.size(); start += second)
        EXPECT_GT(Rms({sea->frames.begin() + static_cast<long>(start),
                       sea->frames.begin() + static_cast<long>(start + second)}),
                  0.01)
            << "second " << start / second;
}

// The weather's rain parameter drives its loudness, and the heartbeat grows with lost health.
class GeneratedParametersTest : public testing_support::AppTest {
protected:
    GeneratedParametersTest() {
        content::RegisterSoundProject(app());
        engine::SoundSystem::Get().SetBackend(backend_);
    }

    // Measures one second of an event with the parameter set before it starts. The first Step
    // hands the voice to the mixer. The immediate stop and the second Step clear it away again, so
    // that the next measurement does not hear this one.
    double Heard(const char* path, const char* parameter, float value) {
        engine::EventInstance instance = engine::SoundSystem::Get().CreateInstance(path);
        instance.SetParameter(parameter, value, true);
        instance.Start();
        app().Step();
        // Two floats per frame, left and right, so this holds one second.
        std::vector<float> out(2 * kMixerRate);
        mixer_->Render(out);
        instance.Stop(engine::StopMode::Immediate);
        instance.Release();
        app().Step();
        return Rms(out);
    }

    // Must be declared before backend_, whose initialiser uses it. Both are ready by the time the
    // constructor body runs.
    std::shared_ptr<engine::SoundMixer> mixer_ = std::make_shared<engine::SoundMixer>(kMixerRate);
    std::shared_ptr<engine::MixerSoundBackend> backend_ =
        std::make_shared<engine::MixerSoundBackend>(mixer_, std::make_shared<content::GeneratedSounds>());
};

TEST_F(GeneratedParametersTest, EventParametersChangeWhatIsHeard) {
    // Both sides play the same event, so the ratio depends on the parameter and not on the sound's
    // own level.
    EXPECT_GT(Heard("event:/Ambience/emb_weather", "wt_RAIN", 10.0f),
              3.0 * Heard("event:/Ambience/emb_weather", "wt_RAIN", 0.0f))
        << "heavy rain is louder than none";
    EXPECT_GT(Heard("event:/Character/Player/pl_heartbeat", "pl_Health", 10.0f),
              2.0 * Heard("event:/Character/Player/pl_heartbeat", "pl_Health", 100.0f))
        << "the heartbeat is louder when hurt";
}

}  // namespace
