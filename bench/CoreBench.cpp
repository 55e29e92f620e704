#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/QuietOptions.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

// A behaviour whose per-frame step can also be called directly, for the plain-loop baseline.
class Steppable : public engine::Behaviour {
public:
    void Update() override = 0;
};

// Two kinds alternate, so neither loop can resolve the call when it is compiled.
template <int kStep>
class Ticker final : public Steppable {
public:
    int ticks = 0;
    void Update() override { ticks += kStep; }
};

using bench::QuietOptions;

// Behaviours that each take a per-frame step, on objects of their own.
std::vector<Steppable*> MakeTickers(int64_t count) {
    std::vector<Steppable*> tickers;
    tickers.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("ticker");
        if (i % 2 == 0) {
            tickers.push_back(&object.AddComponent<Ticker<1>>());
        } else {
            tickers.push_back(&object.AddComponent<Ticker<2>>());
        }
    }
    return tickers;
}

// One frame with N behaviours that each take a per-frame step.
void BM_FrameWithUpdates(benchmark::State& state) {
    engine::App app(QuietOptions());
    MakeTickers(state.range(0));
    app.Step();
    for (auto _ : state) app.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (state.range(0) == 10000) state.SetLabel("target <= 3x BM_PlainLoopOfVirtualUpdates/10000");
    if (state.range(0) == 100000) state.SetLabel("target <= 5x BM_PlainLoopOfVirtualUpdates/100000");
}
BENCHMARK(BM_FrameWithUpdates)->Arg(1000)->Arg(10000)->Arg(100000);

// The baseline of the frame above: a plain loop of virtual calls over the same components.
void BM_PlainLoopOfVirtualUpdates(benchmark::State& state) {
    engine::App app(QuietOptions());
    const std::vector<Steppable*> tickers = MakeTickers(state.range(0));
    for (auto _ : state) {
        for (Steppable* ticker : tickers) ticker->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainLoopOfVirtualUpdates)->Arg(1000)->Arg(10000)->Arg(100000);

// Closing an app that holds N objects, each with a started behaviour.
void BM_CloseApp(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<engine::App>(QuietOptions());
        MakeTickers(state.range(0));
        app->Step();
        state.ResumeTiming();
        app->Quit();
        app.reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CloseApp)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Instantiating a template of ten objects, destroyed again each round.
void BM_InstantiateTenObjectTemplate(benchmark::State& state) {
    engine::App app(QuietOptions());
    app.templates().Register("Ten", [](engine::SceneObject& root) {
        root.AddComponent<Ticker<1>>();
        for (int i = 0; i < 9; ++i)
            engine::SceneObject::Create("part", &root.transform()).AddComponent<Ticker<1>>();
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
