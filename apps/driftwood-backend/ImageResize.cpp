/*
 * Decodes a picture with stb, scales it, lays it over a white box of exactly the requested size
 * and encodes that box as a PNG in memory. The dimensions are read from the header and checked
 * before the pixels are decoded, so an oversized picture is refused before memory is spent on it.
 * Width and height are expected to be at least 1.
 */
#include "ImageResize.hpp"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace driftwood_backend {
namespace {

constexpr int kChannels = 4;
constexpr int kMaxSourceSide = 16384;
// At four bytes a pixel this bounds the decoded source to 64 MiB. It applies besides the side
// limit: 16384 x 1024 just passes, 16384 x 1025 does not.
constexpr int64_t kMaxSourcePixels = 16 * 1024 * 1024;

struct StbFree {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
};

// The source pixel over white.
void PutOverWhite(const unsigned char* source, unsigned char* target) {
    // Adding 127 rounds to nearest: a channel of 3 with alpha 51 gives (153 + 52020 + 127) / 255 =
    // 205, where plain division would give 204.
    const int alpha = source[3];
    for (int channel = 0; channel < 3; ++channel)
        target[channel] =
            static_cast<unsigned char>((source[channel] * alpha + 255 * (255 - alpha) + 127) / 255);
    target[3] = 255;
}

// The context is the png string that ResizedPng passes to the writer.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::optional<std::string> ResizedPng(std::string_view picture, int width, int height, bool fit) {
    int sourceWidth = 0;
    int sourceHeight = 0;
    int sourceChannels = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(picture.data());
    const int length = static_cast<int>(picture.size());
    if (!stbi_info_from_memory(bytes, length, &sourceWidth, &sourceHeight, &sourceChannels))
        return std::nullopt;
    if (sourceWidth < 1 || sourceHeight < 1 || sourceWidth > kMaxSourceSide ||
        sourceHeight > kMaxSourceSide || static_cast<int64_t>(sourceWidth) * sourceHeight > kMaxSourcePixels)
        return std::nullopt;
    const std::unique_ptr<unsigned char, StbFree> source(
        stbi_load_from_memory(bytes, length, &sourceWidth, &sourceHeight, &sourceChannels, kChannels));
    if (!source) return std::nullopt;

    const double scaleX = static_cast<double>(width) / sourceWidth;
    const double scaleY = static_cast<double>(height) / sourceHeight;
    // For 400 x 200 into 100 x 100 the scales are 0.25 and 0.5. Fitting takes the smaller and
    // gives 100 x 50; covering takes the larger and gives 200 x 100.
    const double scale = fit ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
    // Very thin pictures could round to zero: 1000 x 1 fitted into 10 x 10 would have no rows
    // without the max.
    const int scaledWidth = std::max(1, static_cast<int>(std::lround(sourceWidth * scale)));
    const int scaledHeight = std::max(1, static_cast<int>(std::lround(sourceHeight * scale)));
    std::vector<unsigned char> scaled(static_cast<size_t>(scaledWidth) * scaledHeight * kChannels);
    if (!stbir_resize_uint8(source.get(), sourceWidth, sourceHeight, 0, scaled.data(), scaledWidth,
                            scaledHeight, 0, kChannels))
        return std::nullopt;

    // The box in white; the scaled picture centred on it (cropped where it is larger).
    std::vector<unsigned char> box(static_cast<size_t>(width) * height * kChannels, 255);
    // Negative where the picture is larger than the box. In the example above, fitting gives
    // offsetY 25, a white band above and below; covering gives offsetX -50, so scaled columns 50
    // to 149 are shown.
    const int offsetX = (width - scaledWidth) / 2;
    const int offsetY = (height - scaledHeight) / 2;
    for (int y = 0; y < height; ++y) {
        const int sourceY = y - offsetY;
        if (sourceY < 0 || sourceY >= scaledHeight) continue;
        for (int x = 0; x < width; ++x) {
            const int sourceX = x - offsetX;
            if (sourceX < 0 || sourceX >= scaledWidth) continue;
            PutOverWhite(&scaled[(static_cast<size_t>(sourceY) * scaledWidth + sourceX) * kChannels],
                         &box[(static_cast<size_t>(y) * width + x) * kChannels]);
        }
    }
    std::string png;
    if (!stbi_write_png_to_func(AppendBytes, &png, width, height, kChannels, box.data(), width * kChannels))
        return std::nullopt;
    return png;
}

}  // namespace driftwood_backend
