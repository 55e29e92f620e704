#pragma once

#include <cstdint>

namespace engine {

class Texture2D;

// Shrinks the texture, keeping its aspect, so that its larger side is at most `maxSide` pixels;
// each new pixel is the mean of the pixels it covers. Nothing for a texture that already fits or
// for a `maxSide` below 1.
void ScaleDownToFit(Texture2D& texture, int32_t maxSide);

}  // namespace engine
