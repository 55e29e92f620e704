#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace driftwood_backend {

inline constexpr int kMaxResizedSide = 2048;

// A PNG picture or a JPEG photo as a PNG of width x height: fitted inside with white margins, or
// scaled to cover the box and cropped around its centre. Nothing when the bytes are no picture.
std::optional<std::string> ResizedPng(std::string_view picture, int width, int height, bool fit);

}  // namespace driftwood_backend
