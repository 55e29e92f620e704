#include <benchmark/benchmark.h>

// Every file of bench/ registers its benchmarks; this is the one entry point.
BENCHMARK_MAIN();
