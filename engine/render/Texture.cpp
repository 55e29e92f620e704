/*
 * Keeps a texture's pixel array in step with its size, and moves the content version on whenever
 * the pixels are reshaped or handed out for writing.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>

namespace engine {

Texture::Texture(std::string name, int32_t width, int32_t height, TextureFormat format)
    : Object(std::move(name)) {
    Reshape(width, height, format);
}

void Texture::Reshape(int32_t width, int32_t height, TextureFormat format) {
    // Negative sides become 0, so the product below cannot turn into a huge count.
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    format_ = format;
    ++contentVersion_;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{});
}

Color32 Texture::GetPixel32(int32_t x, int32_t y) const {
    if (width_ == 0 || height_ == 0) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // With a width of 4, the pixel (1, 2) is at index 2 * 4 + 1 = 9.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture::Fill(Color32 color) {
    std::fill(pixels().begin(), pixels().end(), color);
}

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depthBits, TextureFormat format)
    : Texture("RenderTexture", width, height, format), depth_(depthBits) {}

void RenderTexture::StoreDrawnPixels(std::vector<Color32> drawn) {
    // The count is compared through the const getter because pixels() would raise the version even
    // for a rejected block.
    if (drawn.size() == GetPixels32().size()) pixels() = std::move(drawn);
}

}  // namespace engine
