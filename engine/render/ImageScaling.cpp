/*
 * Shrinks a texture by averaging blocks of source pixels. ScaleDownToFit picks the new size from
 * the larger side, Covered maps each destination column and row to a source range, and the means
 * are gathered in a separate buffer that replaces the texture's pixels at the end.
 */
#include "engine/render/ImageScaling.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

// The source pixels [first, last) that destination pixel `index` of `to` covers out of `from`.
std::array<int32_t, 2> Covered(int32_t index, int32_t from, int32_t to) {
    // Both ends use the same rounding down, so neighbouring ranges meet without gap or overlap
    // when shrinking: 5 pixels into 2 gives [0, 2) and [2, 5). The 64-bit product avoids overflow
    // for long sides.
    const int64_t first = int64_t{index} * from / to;
    // At least one pixel is covered, which keeps the divisor in the averaging above zero.
    const int64_t last = std::max(first + 1, (int64_t{index} + 1) * from / to);
    return {static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

}  // namespace

void ScaleDownToFit(Texture2D& texture, int32_t maxSide) {
    const int32_t width = texture.width();
    const int32_t height = texture.height();
    const int32_t larger = std::max(width, height);
    if (maxSide < 1 || larger <= maxSide) return;
    const double scale = static_cast<double>(maxSide) / larger;
    // Very thin pictures keep one pixel: 4000 × 10 with `maxSide` 100 has scale 0.025, and the
    // height of 0.25 rounds to 0 and is raised to 1.
    const int32_t newWidth = std::max(1, static_cast<int32_t>(std::lround(width * scale)));
    const int32_t newHeight = std::max(1, static_cast<int32_t>(std::lround(height * scale)));
    const std::vector<Color32> source = texture.GetPixels32();
    std::vector<Color32> scaled(static_cast<size_t>(newWidth) * newHeight);
    for (int32_t y = 0; y < newHeight; ++y) {
        const auto [top, bottom] = Covered(y, height, newHeight);
        for (int32_t x = 0; x < newWidth; ++x) {
            const auto [left, right] = Covered(x, width, newWidth);
            // Channels are summed separately, and colours are not weighted by alpha.
            std::array<uint64_t, 4> sum{};
            for (int32_t sy = top; sy < bottom; ++sy)
                for (int32_t sx = left; sx < right; ++sx) {
                    const Color32& pixel = source[static_cast<size_t>(sy) * width + sx];
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            const uint64_t count = static_cast<uint64_t>(bottom - top) * static_cast<uint64_t>(right - left);
            scaled[static_cast<size_t>(y) * newWidth + x] = {
                static_cast<uint8_t>((sum[0] + count / 2) / count),
                static_cast<uint8_t>((sum[1] + count / 2) / count),
                static_cast<uint8_t>((sum[2] + count / 2) / count),
                static_cast<uint8_t>((sum[3] + count / 2) / count)};
        }
    }
    texture.Reinitialize(newWidth, newHeight);
    texture.SetPixels32(scaled);
}

}  // namespace engine
