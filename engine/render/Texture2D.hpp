#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Rect.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

// A picture in memory: pixels set and read directly, read back from the active render texture, or
// decoded from an image file (ImageConversion.hpp).
class Texture2D : public Texture {
public:
    // Sides are clamped to 0..kMaxTextureSize.
    Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = true);

    // 1 without a mipmap chain, else one level per halving of the larger side down to 1 pixel.
    int32_t mipmapCount() const;

    // New size and format, every pixel transparent black; false (and a logged error) for sides
    // outside 0..kMaxTextureSize.
    bool Reinitialize(int32_t width, int32_t height, TextureFormat format);
    bool Reinitialize(int32_t width, int32_t height) { return Reinitialize(width, height, format()); }

    Color GetPixel(int32_t x, int32_t y) const { return ToColor(GetPixel32(x, y)); }
    // Coordinates outside the texture are ignored.
    void SetPixel(int32_t x, int32_t y, const Color& color);
    // Rows from the bottom up; a count other than width × height is a logged error.
    void SetPixels32(const std::vector<Color32>& pixels);

    // Copies `source` (pixels of the active render texture, origin bottom left) to (destX, destY)
    // here. Without an active render texture, or with parts of either rectangle outside its
    // texture, logs an error and copies only what lies inside both.
    void ReadPixels(const Rect& source, int32_t destX, int32_t destY);

    // Hands the pixels to the graphics device; headless, nothing needs doing.
    void Apply() {}

private:
    bool mipChain_;
};

}  // namespace engine
