#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// Pixels in rows from the bottom row up, four bytes each whatever the format says.
class Texture : public Object {
public:
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    TextureFormat format() const { return format_; }

    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    Color32 GetPixel32(int32_t x, int32_t y) const;
    void Fill(Color32 color);

protected:
    Texture(std::string name, int32_t width, int32_t height, TextureFormat format);
    // New size; every pixel becomes transparent black.
    void Reshape(int32_t width, int32_t height, TextureFormat format);
    std::vector<Color32>& pixels() { return pixels_; }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    TextureFormat format_ = TextureFormat::ARGB32;
    std::vector<Color32> pixels_;
};

// A texture cameras render into.
class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depthBits,
                  TextureFormat format = TextureFormat::ARGB32);

    int32_t depth() const { return depth_; }

private:
    int32_t depth_ = 0;
};

}  // namespace engine
