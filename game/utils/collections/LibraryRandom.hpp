#pragma once

#include <cstdint>

#include "engine/core/App.hpp"
#include "engine/math/Random.hpp"

// The library's own generator, seeded once per app from the clock, so its draws differ on every
// start and seeding the engine's shared generator does not repeat them.
struct LibraryRandom {
    LibraryRandom();

    engine::Random rng;

    static engine::Random& Get() { return engine::AppStatic<LibraryRandom>::Get().rng; }
};

// A seed from the clock, different on every call.
uint32_t ClockSeed();
