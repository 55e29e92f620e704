#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "content/audio/GeneratedSounds.hpp"
#include "engine/audio/SoundMixer.hpp"

namespace {

constexpr int32_t kRate = 48000;
constexpr int kBlockFrames = 512;
constexpr const char* kVoiceNames[] = {"event:/Ambience/emb_water", "event:/Ambience/emb_weather",
                                       "event:/Environment/env_burn_fireplace", "event:/Music/amb_music"};

// 64 looping generated voices, each at its own pitch and pan, mixed block by block at 48 kHz. The
// counter `core_pct` is the share of one core the mixing takes in real time; the target is at most 5.
void BM_MixSixtyFourVoicesAt48kHz(benchmark::State& state) {
    content::GeneratedSounds bank;
    engine::SoundMixer mixer(kRate);
    std::vector<engine::VoiceCommand> starts;
    for (int i = 0; i < engine::SoundMixer::kMaxVoices; ++i) {
        const auto sample = bank.Find(kVoiceNames[i % std::size(kVoiceNames)], kRate);
        const float pan = static_cast<float>(i) / engine::SoundMixer::kMaxVoices;
        starts.push_back({.type = engine::VoiceCommand::Type::Start,
                          .slot = static_cast<uint16_t>(i),
                          .sample = sample.get(),
                          .startFrame = 97.0 * i,
                          .left = 0.01f * (1.0f - pan),
                          .right = 0.01f * pan,
                          .pitch = 0.9f + 0.003f * static_cast<float>(i),
                          .cutoffHz = i % 2 ? 2000.0f : 0.0f});
    }
    mixer.Push(starts);
    std::array<float, 2 * kBlockFrames> block{};
    for (auto _ : state) {
        mixer.Render(block);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlockFrames);
    // Work time over the sound's time, in percent of one core.
    state.counters["core_pct"] =
        benchmark::Counter(static_cast<double>(kBlockFrames) / kRate / 100.0,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel("target: core_pct <= 5");
}
BENCHMARK(BM_MixSixtyFourVoicesAt48kHz);

}  // namespace
