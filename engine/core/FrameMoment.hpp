#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// The moments the frame loop calls on running components every frame or fixed step.
enum class FrameMoment : uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr size_t kFrameMomentCount = 3;

constexpr uint8_t MomentBit(FrameMoment moment) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(moment));
}
inline constexpr uint8_t kAllFrameMoments = (1u << kFrameMomentCount) - 1;

}  // namespace engine
