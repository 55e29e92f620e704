/*
 * Edits a texture's pixels in memory and copies blocks into it from the active render texture or
 * the device's screen. Writes go through pixels(), which raises the content version, while a new
 * size goes through Reshape. Public calls check sizes and coordinates before they touch the array,
 * since its indexing is unchecked.
 */
#include "engine/render/Texture2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {
namespace {

bool ValidSize(int32_t width, int32_t height) {
    return width >= 0 && height >= 0 && width <= kMaxTextureSize && height <= kMaxTextureSize;
}

}  // namespace

// The base constructor allocates the pixels, so the sides are clamped in its arguments.
Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain)
    : Texture("Texture2D", std::clamp(width, 0, kMaxTextureSize), std::clamp(height, 0, kMaxTextureSize),
              format),
      mipChain_(mipChain) {}

int32_t Texture2D::mipmapCount() const {
    const int32_t side = std::max(width(), height());
    if (!mipChain_ || side <= 1) return 1;
    // A 300x200 texture has log2(300) = 8.2, rounded down to 8, so 9 levels: 300, 150, 75, 37, 18,
    // 9, 4, 2, 1.
    return static_cast<int32_t>(std::floor(std::log2(static_cast<double>(side)))) + 1;
}

bool Texture2D::Reinitialize(int32_t width, int32_t height, TextureFormat format) {
    // Checked before Reshape, so a refused size leaves the old pixels, size and format in place.
    if (!ValidSize(width, height)) {
        LogError("Texture '" + name() + "' cannot take the size " + std::to_string(width) + "x" +
                     std::to_string(height),
                 this);
        return false;
    }
    Reshape(width, height, format);
    return true;
}

void Texture2D::SetPixel(int32_t x, int32_t y, const Color& color) {
    // Returning before pixels() is called keeps the content version unchanged for an ignored
    // write.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    pixels()[static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)] =
        ToColor32(color);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // The parameter hides the method of the same name, hence this->.
    if (pixels.size() != this->pixels().size()) {
        LogError("Texture '" + name() + "' needs " + std::to_string(this->pixels().size()) + " pixels, got " +
                     std::to_string(pixels.size()),
                 this);
        return;
    }
    this->pixels() = pixels;
}

void Texture2D::ReadPixels(const Rect& source, int32_t destX, int32_t destY) {
    // Holding the shared pointer keeps the texture alive while fromPixels refers to its pixels.
    const std::shared_ptr<RenderTexture> active = RenderTexture::active();
    RenderDevice* device = RenderDevice::current();
    if (!active && !device) {
        LogError("ReadPixels into '" + name() + "' needs an active render texture", this);
        return;
    }
    // Without an active texture the device's screen is read.
    const PixelBlock screen = active ? PixelBlock{} : device->ReadScreen();
    const int32_t fromWidth = active ? active->width() : screen.width;
    const int32_t fromHeight = active ? active->height() : screen.height;
    const std::vector<Color32>& fromPixels = active ? active->GetPixels32() : screen.pixels;
    const auto srcX = static_cast<int32_t>(std::lround(source.x));
    const auto srcY = static_cast<int32_t>(std::lround(source.y));
    const auto w = static_cast<int32_t>(std::lround(source.width));
    const auto h = static_cast<int32_t>(std::lround(source.height));
    // This decides only whether to log; the tests in the loops do the clipping.
    const bool inside = srcX >= 0 && srcY >= 0 && srcX + w <= fromWidth && srcY + h <= fromHeight &&
                        destX >= 0 && destY >= 0 && destX + w <= width() && destY + h <= height();
    if (!inside) LogError("ReadPixels into '" + name() + "' reads or writes outside a texture", this);
    // Fetched once, so the version rises by one for the whole copy and not for each pixel.
    std::vector<Color32>& to = pixels();
    for (int32_t y = 0; y < h; ++y) {
        const int32_t sy = srcY + y;
        const int32_t dy = destY + y;
        // With srcY -2 and destY 0, rows 0 and 1 are skipped and source row 0 lands in row 2:
        // clipping does not shift the picture.
        if (sy < 0 || sy >= fromHeight || dy < 0 || dy >= height()) continue;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t sx = srcX + x;
            const int32_t dx = destX + x;
            if (sx < 0 || sx >= fromWidth || dx < 0 || dx >= width()) continue;
            to[static_cast<size_t>(dy) * static_cast<size_t>(width()) + static_cast<size_t>(dx)] =
                fromPixels[static_cast<size_t>(sy) * static_cast<size_t>(fromWidth) +
                           static_cast<size_t>(sx)];
        }
    }
}

}  // namespace engine
