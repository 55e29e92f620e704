#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

// The two recipe pages of the crafting and building windows.
#define ARTIFACT_WINDOW_PAGE_TYPES(X) \
    X(None, 0)                        \
    X(Main, 1)                        \
    X(Receipt, 2)
DRIFTWOOD_ENUM(ArtifactWindowPageType, int32_t, ARTIFACT_WINDOW_PAGE_TYPES)
#undef ARTIFACT_WINDOW_PAGE_TYPES
