/*
 * The failing branch of DRIFTWOOD_ASSERT lands here; the abort is what keeps the function's
 * noreturn promise.
 */
#include "engine/core/Assert.hpp"

#ifdef DRIFTWOOD_ASSERTIONS

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

void AssertFailed(const char* condition, const char* file, int line, const char* message) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, condition, message);
    std::abort();
}

}  // namespace engine::detail

#endif
