/*
 * Seeds the library's generator by folding the high bits of the clock's ticks into 32 bits.
 */
#include "game/utils/collections/LibraryRandom.hpp"

#include <chrono>

uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

LibraryRandom::LibraryRandom() : rng(ClockSeed()) {}
