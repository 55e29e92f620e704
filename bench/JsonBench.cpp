#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/math/Random.hpp"
#include "engine/serial/Json.hpp"
#include "engine/serial/JsonNumbers.hpp"

namespace {

using engine::Json;

// Item and place names, some of them outside ASCII, as a save holds them.
constexpr std::array<const char*, 8> kNames{
    "Plank",
    "Plastic",
    "Scrap metal",
    "Palm leaf",
    "Fr\xC3\xBChst\xC3\xBC"
    "ck",
    "Caf\xC3\xA9",
    "\xE3\x83\x8F\xE3\x83\xB3\xE3\x83\x9E\xE3\x83\xBC",
    "Rope \"braided\"\n",
};

Json Vector(engine::Random& random) {
    return Json{{"x", engine::JsonFloat(random.Range(-500.0f, 500.0f))},
                {"y", engine::JsonFloat(random.Range(-5.0f, 20.0f))},
                {"z", engine::JsonFloat(random.Range(-500.0f, 500.0f))}};
}

Json Slot(engine::Random& random, int index) {
    return Json{{"index", index},
                {"item", kNames[static_cast<size_t>(random.Range(0, static_cast<int>(kNames.size())))]},
                {"amount", random.Range(1, 20)},
                {"durability", engine::JsonFloat(random.Range(0.0f, 1.0f))}};
}

Json Block(engine::Random& random, int id) {
    Json slots = Json::array();
    for (int i = 0; i < 4; ++i) slots.push_back(Slot(random, i));
    return Json{{"id", id},
                {"type", kNames[static_cast<size_t>(id) % kNames.size()]},
                {"position", Vector(random)},
                {"rotation", Vector(random)},
                {"health", engine::JsonFloat(random.Range(0.0f, 100.0f))},
                {"onFire", random.Range(0, 10) == 0},
                {"owner", nullptr},
                {"slots", std::move(slots)}};
}

// About 1.5 MB of compact text: a raft of blocks, each with a few inventory slots.
Json SaveLikeDocument() {
    engine::Random random(7);
    Json blocks = Json::array();
    for (int id = 0; id < 3400; ++id) blocks.push_back(Block(random, id));
    return Json{{"version", 3},
                {"seed", 123456789},
                {"player", {{"name", "Ren\xC3\xA9"}, {"position", Vector(random)}}},
                {"raft", {{"blocks", std::move(blocks)}}}};
}

// The document and its compact text, made before timing starts.
struct Sample {
    Json document = SaveLikeDocument();
    std::string text = document.dump();
};

// Times `step` over one sample and reports the text's size as bytes processed.
template <class Step>
void Measure(benchmark::State& state, Step step) {
    const Sample sample;
    for (auto _ : state) {
        auto result = step(sample);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(sample.text.size()));
}

void BM_JsonWrite(benchmark::State& state) {
    Measure(state, [](const Sample& sample) { return engine::WriteJson(sample.document); });
}
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);

// The peer: nlohmann's own compact text of the same document.
void BM_JsonWritePeerDump(benchmark::State& state) {
    Measure(state, [](const Sample& sample) { return sample.document.dump(); });
}
BENCHMARK(BM_JsonWritePeerDump)->Unit(benchmark::kMillisecond);

void BM_JsonRead(benchmark::State& state) {
    Measure(state, [](const Sample& sample) { return engine::ParseJson(sample.text); });
}
BENCHMARK(BM_JsonRead)->Unit(benchmark::kMillisecond);

// The peer: nlohmann's parse of the same text.
void BM_JsonReadPeerParse(benchmark::State& state) {
    Measure(state, [](const Sample& sample) { return Json::parse(sample.text); });
}
BENCHMARK(BM_JsonReadPeerParse)->Unit(benchmark::kMillisecond);

}  // namespace
