#pragma once

#include <bit>
#include <cstdint>

namespace content {

// The layer number of a single-bit layer mask.
inline int LayerOf(int32_t mask) {
    return std::countr_zero(static_cast<uint32_t>(mask));
}

}  // namespace content
