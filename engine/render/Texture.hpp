#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

// Largest width or height of a texture.
inline constexpr int32_t kMaxTextureSize = 16384;

// Pixels in rows from the bottom row up, four bytes each whatever the format says.
class Texture : public Object {
public:
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    TextureFormat format() const { return format_; }

    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Changes whenever the pixels may have changed, so a device knows when to upload them again.
    uint64_t contentVersion() const { return contentVersion_; }
    Color32 GetPixel32(int32_t x, int32_t y) const;
    void Fill(Color32 color);

protected:
    Texture(std::string name, int32_t width, int32_t height, TextureFormat format);
    // New size; every pixel becomes transparent black.
    void Reshape(int32_t width, int32_t height, TextureFormat format);
    std::vector<Color32>& pixels() {
        ++contentVersion_;
        return pixels_;
    }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
    TextureFormat format_ = TextureFormat::ARGB32;
    std::vector<Color32> pixels_;
    uint64_t contentVersion_ = 0;
};

// A texture cameras render into.
class RenderTexture : public Texture {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depthBits,
                  TextureFormat format = TextureFormat::ARGB32);

    int32_t depth() const { return depth_; }
    // The pixels a device drew into it, rows from the bottom up; a count other than width × height
    // is ignored.
    void StoreDrawnPixels(std::vector<Color32> drawn);

    // Pixel reads (Texture2D::ReadPixels) come from the active texture; a camera makes its target
    // active while it renders. Empty: the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    // A texture from the app's pool of temporary textures: a free one of the same size, depth and
    // format, else a new one. Give it back with ReleaseTemporary; free ones unused for a while go.
    // A side below 1 or above kMaxTextureSize: a logged error and null.
    static std::shared_ptr<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depthBits = 0,
                                                       TextureFormat format = TextureFormat::ARGB32);
    // Texture not handed out by GetTemporary, or already given back: a logged error.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    int32_t depth_ = 0;
};

}  // namespace engine
