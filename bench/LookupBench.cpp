/*
 * Measures how long it takes to find a component by its class, across a scene of 10,000 objects
 * and within a single object. Each benchmark makes its App first, creates its objects and then
 * times the lookup alone. Sought is the class looked for, and the Kind classes are the filler
 * around it. The scene lookup is timed with no match at all and with its match on the last object
 * made, and the lookup within one object has a hand-written loop to be compared with.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/QuietOptions.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

using bench::QuietOptions;

// Kinds of component that differ only in class.
template <int kKind>
class Kind final : public engine::Behaviour {};
class Sought final : public engine::Behaviour {};

// 10,000 objects with a component each; `soughtLast` puts the one sought on the last.
void FillScene(bool soughtLast) {
    constexpr int kObjects = 10000;
    for (int i = 0; i < kObjects; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("filler");
        object.AddComponent<Kind<0>>();
        // The last object keeps its filler component as well, so the two scenes differ by one
        // added component and nothing else.
        if (soughtLast && i == kObjects - 1) object.AddComponent<Sought>();
    }
}

void BM_FindObjectOfTypeAbsent(benchmark::State& state) {
    engine::App app(QuietOptions());
    FillScene(false);
    for (auto _ : state) benchmark::DoNotOptimize(engine::FindObjectOfType<Sought>());
    state.SetLabel("target <= 100 ns");
}
BENCHMARK(BM_FindObjectOfTypeAbsent);

void BM_FindObjectOfTypeLast(benchmark::State& state) {
    engine::App app(QuietOptions());
    FillScene(true);
    for (auto _ : state) benchmark::DoNotOptimize(engine::FindObjectOfType<Sought>());
    state.SetLabel("target <= 200 ns");
}
BENCHMARK(BM_FindObjectOfTypeLast);

// An object of ten components (the transform and nine others), the one sought last.
engine::SceneObject& TenComponents() {
    engine::SceneObject& object = engine::SceneObject::Create("ten");
    object.AddComponent<Kind<1>>();
    object.AddComponent<Kind<2>>();
    object.AddComponent<Kind<3>>();
    object.AddComponent<Kind<4>>();
    object.AddComponent<Kind<5>>();
    object.AddComponent<Kind<6>>();
    object.AddComponent<Kind<7>>();
    object.AddComponent<Kind<8>>();
    object.AddComponent<Sought>();
    return object;
}

void BM_GetComponentOfTen(benchmark::State& state) {
    engine::App app(QuietOptions());
    engine::SceneObject& object = TenComponents();
    for (auto _ : state) benchmark::DoNotOptimize(object.GetComponent<Sought>());
    state.SetLabel("target <= 2x BM_PlainLoopOverTen");
}
BENCHMARK(BM_GetComponentOfTen);

// The baseline: a loop over the same ten components comparing a number each holds.
void BM_PlainLoopOverTen(benchmark::State& state) {
    engine::App app(QuietOptions());
    engine::SceneObject& object = TenComponents();
    std::vector<engine::Component*> components;
    for (size_t i = 0; i < object.componentCount(); ++i) components.push_back(&object.componentAt(i));
    // The id is taken from the last entry, so the loop below goes through all ten components
    // before it stops, which is its longest run.
    const int32_t wanted = components.back()->GetInstanceID();
    for (auto _ : state) {
        engine::Component* found = nullptr;
        for (engine::Component* c : components)
            if (c->GetInstanceID() == wanted) {
                found = c;
                break;
            }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PlainLoopOverTen);

}  // namespace
