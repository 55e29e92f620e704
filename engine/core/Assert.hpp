#pragma once

// Invariant checks: on in builds configured with DRIFTWOOD_ASSERTIONS (the sanitizer preset), compiled
// out otherwise. A failed check prints the condition and its place, then aborts.
#ifdef DRIFTWOOD_ASSERTIONS

namespace engine::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line, const char* message);
}

#define DRIFTWOOD_ASSERT(condition, message)                                                \
    ((condition) ? static_cast<void>(0)                                                     \
                 : ::engine::detail::AssertFailed(#condition, __FILE__, __LINE__, message))

#else

#define DRIFTWOOD_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))

#endif
