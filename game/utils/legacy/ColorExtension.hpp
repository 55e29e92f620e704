#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/math/Color.hpp"

namespace Torvane::Utils::Extension::ColorExtension {

#define TORVANE_COLOR_COMPONENT_TYPES(X) X(Red, 0) X(Green, 1) X(Blue, 2) X(Alpha, 3)
DRIFTWOOD_ENUM(ColorComponentType, int32_t, TORVANE_COLOR_COMPONENT_TYPES)
#undef TORVANE_COLOR_COMPONENT_TYPES

// The strongest channel: alpha only when strictly above the strongest colour channel; ties among
// the colour channels go to red, then green.
ColorComponentType GetMaxColorComponentType(const engine::Color& color);

}  // namespace Torvane::Utils::Extension::ColorExtension
