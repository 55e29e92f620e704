#pragma once

#include "engine/math/Color.hpp"

namespace content {

// The look the windows share.
inline constexpr engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};  // text
inline constexpr engine::Color kButtonColor{0.16f, 0.42f, 0.58f, 1.0f};
inline constexpr float kMargin = 16.0f;  // from a window's edge to its content

}  // namespace content
