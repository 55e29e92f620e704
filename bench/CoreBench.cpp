#include <benchmark/benchmark.h>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

class Ticker final : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

engine::AppOptions QuietOptions() {
    engine::AppOptions options;
    options.logToStderr = false;
    return options;
}

// One frame with 10,000 behaviours that each take a per-frame step.
void BM_FrameWithTenThousandUpdates(benchmark::State& state) {
    engine::App app(QuietOptions());
    for (int i = 0; i < 10000; ++i) engine::SceneObject::Create("ticker").AddComponent<Ticker>();
    app.Step();
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWithTenThousandUpdates);

// Instantiating a template of ten objects, destroyed again each round.
void BM_InstantiateTenObjectTemplate(benchmark::State& state) {
    engine::App app(QuietOptions());
    app.templates().Register("Ten", [](engine::SceneObject& root) {
        root.AddComponent<Ticker>();
        for (int i = 0; i < 9; ++i)
            engine::SceneObject::Create("part", &root.transform()).AddComponent<Ticker>();
    });
    for (auto _ : state) {
        engine::SceneObject* copy = app.templates().Instantiate("Ten");
        benchmark::DoNotOptimize(copy);
        engine::DestroyImmediate(*copy);
        state.PauseTiming();
        app.objects().Compact();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTenObjectTemplate);

// The absent test of a reference to a live object.
void BM_RefLivenessCheck(benchmark::State& state) {
    engine::App app(QuietOptions());
    engine::Ref<engine::SceneObject> ref(engine::SceneObject::Create("target"));
    for (auto _ : state) {
        bool alive = static_cast<bool>(ref);
        benchmark::DoNotOptimize(alive);
    }
}
BENCHMARK(BM_RefLivenessCheck);

}  // namespace
