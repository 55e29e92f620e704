/*
 * Measures the cost of one App::Step of the booted game in four scenes, from the main menu to a
 * crowded raft. Each benchmark builds its own game and reaches its scene before the timed loop, so
 * boot and setup stay out of the result.
 */
#include <benchmark/benchmark.h>

#include "bench/BootedGame.hpp"
#include "engine/core/App.hpp"

namespace {

using bench::BootedGame;

void BM_BootedFrameAtMainMenu(benchmark::State& state) {
    BootedGame game;
    // After SkipWithError the function must return without entering the timed loop, so a scene
    // that was not reached yields an error instead of a misleading time.
    if (!game.AtMainMenu()) {
        state.SkipWithError("the main menu did not open");
        return;
    }
    for (auto _ : state) game.app().Step();
    state.SetLabel("target <= 0.2 ms");
}
BENCHMARK(BM_BootedFrameAtMainMenu)->Unit(benchmark::kMillisecond);

void BM_BootedFrameInPlay(benchmark::State& state) {
    BootedGame game;
    if (!game.InPlay()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) game.app().Step();
    state.SetLabel("target <= 0.5 ms");
}
BENCHMARK(BM_BootedFrameInPlay)->Unit(benchmark::kMillisecond);

// In play with a shark swimming: sharks are due at once until one is there.
void BM_BootedFrameInPlayWithShark(benchmark::State& state) {
    BootedGame game;
    if (!game.InPlay()) {
        state.SkipWithError("the game did not start");
        return;
    }
    // Needs the game in play first, because WithSharks uses the enemy manager directly.
    if (!game.WithSharks(1)) {
        state.SkipWithError("no shark came");
        return;
    }
    for (auto _ : state) game.app().Step();
    state.SetLabel("starting raft, one shark");
}
BENCHMARK(BM_BootedFrameInPlayWithShark)->Unit(benchmark::kMillisecond);

// In play on a raft of 500 floors with three sharks about and five players aboard.
void BM_BootedFrameOnBigRaft(benchmark::State& state) {
    BootedGame game;
    // A non-null pointer is both the failure test and the message to report.
    if (const char* missing = game.OnBigRaft()) {
        state.SkipWithError(missing);
        return;
    }
    for (auto _ : state) game.app().Step();
    state.SetLabel("target <= 2 ms");
}
BENCHMARK(BM_BootedFrameOnBigRaft)->Unit(benchmark::kMillisecond);

}  // namespace
