/*
 * Times two kinds of engine work: spawning and despawning pooled objects, and updating playing
 * sounds. Each benchmark builds its own App first, since objects and the sound system are then
 * reached through static calls, and finishes its setup before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/QuietOptions.hpp"
#include "engine/audio/SoundSystem.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/pool/ObjectPool.hpp"

namespace {

using bench::QuietOptions;

// Spawning and despawning 100 copies of a three-object template, after the first round made them.
void BM_PoolSpawnDespawnHundred(benchmark::State& state) {
    engine::App app(QuietOptions());
    app.templates().Register("Piece", [](engine::SceneObject& root) {
        for (int i = 0; i < 2; ++i) engine::SceneObject::Create("part", &root.transform());
    });
    auto& pool = engine::SceneObject::Create("pool").AddComponent<engine::ObjectPool>();
    pool.SetItems({{"Pieces", "Piece", 100}});
    pool.Initialize();
    std::vector<engine::SceneObject*> spawned;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) spawned.push_back(pool.Spawn("Pieces", {.underPool = false}));
        // All 100 pieces are out before the first goes back, so a round needs 100 separate
        // objects, not one object reused 100 times.
        for (engine::SceneObject* piece : spawned) pool.Despawn(*piece);
        // clear() keeps the vector's capacity, so later rounds push pointers without allocating.
        spawned.clear();
    }
    // One item is a spawn together with its despawn.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PoolSpawnDespawnHundred);

// One mixer step over 200 playing instances, each attached to an object.
void BM_SoundUpdateTwoHundredInstances(benchmark::State& state) {
    engine::App app(QuietOptions());
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    engine::SoundProject project;
    project.events = {{.path = "event:/Loop", .lengthMs = 1000, .loop = true}};
    sound.LoadProject(project);
    sound.SetBackend(std::make_shared<engine::RecordingSoundBackend>());
    std::vector<engine::EventInstance> instances;
    for (int i = 0; i < 200; ++i) {
        engine::EventInstance instance = sound.CreateInstance("event:/Loop");
        instance.AttachTo(engine::SceneObject::Create("emitter").transform());
        instance.Start();
        instances.push_back(instance);
    }
    // A fixed step of a thirtieth of a second keeps each iteration's work independent of how fast
    // the machine runs.
    for (auto _ : state) sound.Update(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_SoundUpdateTwoHundredInstances);

}  // namespace
