/*
 * Converts between textures, whose rows run bottom-up, and PNG or JPEG bytes, whose rows run
 * top-down, using the stb library. Both encoders flatten the pixels with TopDownBytes and collect
 * stb's output through AppendBytes. LoadImage makes its checks and decodes into a separate buffer
 * before it touches the texture, which is why a failed load leaves the texture unchanged.
 */
#include "engine/render/ImageConversion.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/StbImage.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

// Pixels rows top-down with `channels` bytes each, as image files store them.
std::vector<uint8_t> TopDownBytes(const Texture& texture, int channels) {
    const auto width = static_cast<size_t>(texture.width());
    const auto height = static_cast<size_t>(texture.height());
    const std::vector<Color32>& pixels = texture.GetPixels32();
    std::vector<uint8_t> bytes;
    bytes.reserve(width * height * static_cast<size_t>(channels));
    // Tests before decrementing, so the unsigned counter stops after row 0; a height of 2 visits
    // rows 1 and 0.
    for (size_t row = height; row-- > 0;)
        for (size_t x = 0; x < width; ++x) {
            const Color32 p = pixels[row * width + x];
            const uint8_t rgba[4] = {p.r, p.g, p.b, p.a};
            // Copies the first `channels` of the four bytes, so 3 drops alpha; the count must not
            // exceed 4.
            bytes.insert(bytes.end(), rgba, rgba + channels);
        }
    return bytes;
}

// Write callback for stb, which may deliver a file in several pieces; `context` is the output
// vector, and each piece goes on its end.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodeToPNG(const Texture& texture) {
    std::vector<uint8_t> file;
    if (texture.width() == 0 || texture.height() == 0) return file;
    const int channels = texture.format() == TextureFormat::RGB24 ? 3 : 4;
    const std::vector<uint8_t> bytes = TopDownBytes(texture, channels);
    // Rows are packed without padding, so the stride is exactly width times channels.
    stbi_write_png_to_func(AppendBytes, &file, texture.width(), texture.height(), channels, bytes.data(),
                           texture.width() * channels);
    return file;
}

std::vector<uint8_t> EncodeToJPG(const Texture& texture, int quality) {
    std::vector<uint8_t> file;
    if (texture.width() == 0 || texture.height() == 0) return file;
    // JPEG has no alpha channel, so three bytes per pixel are passed.
    const std::vector<uint8_t> bytes = TopDownBytes(texture, 3);
    stbi_write_jpg_to_func(AppendBytes, &file, texture.width(), texture.height(), 3, bytes.data(),
                           std::clamp(quality, 1, 100));
    return file;
}

bool LoadImage(Texture2D& texture, std::span<const uint8_t> file) {
    // Logs the reason and returns false, so each check can end the load in one statement.
    const auto fail = [&](const std::string& reason) {
        LogError("Image for texture '" + texture.name() + "' not loaded: " + reason, &texture);
        return false;
    };
    // stb takes the length as an int, so a larger size could not be passed on intact.
    if (file.empty() || file.size() > static_cast<size_t>(INT32_MAX)) return fail("no image data");
    const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads only the header, so an oversized picture is refused before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return fail("not a PNG or JPEG file (" + std::string(stbi_failure_reason()) + ")");
    if (width > kMaxTextureSize || height > kMaxTextureSize ||
        int64_t{width} * int64_t{height} > kMaxDecodedPixels)
        return fail("the picture of " + std::to_string(width) + "x" + std::to_string(height) +
                    " is too large");
    // The final 4 asks for RGBA whatever the file holds; `channels` still receives the file's own
    // count and must not be used to step through the buffer.
    stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!decoded) return fail("damaged image (" + std::string(stbi_failure_reason()) + ")");
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
        // Flips the rows: in a picture 3 high, texture row 0 comes from decoded row 2.
        const stbi_uc* from =
            decoded + (static_cast<size_t>(height) - 1 - row) * static_cast<size_t>(width) * 4;
        for (size_t x = 0; x < static_cast<size_t>(width); ++x, from += 4)
            pixels[row * static_cast<size_t>(width) + x] = Color32{from[0], from[1], from[2], from[3]};
    }
    stbi_image_free(decoded);
    // The size is set first, since the pixel array is laid out for the new dimensions.
    texture.Reinitialize(width, height);
    texture.SetPixels32(pixels);
    return true;
}

}  // namespace engine
