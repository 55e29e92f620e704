#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;
class Texture2D;

// Largest picture LoadImage decodes, in pixels (64 MiB of pixel data).
inline constexpr int64_t kMaxDecodedPixels = int64_t{16} * 1024 * 1024;

// The texture as a PNG file: RGB for RGB24 textures, RGBA otherwise. Empty for an empty texture.
std::vector<uint8_t> EncodeToPNG(const Texture& texture);
// The texture as a baseline JPEG file; `quality` is clamped to 1..100. Empty for an empty texture.
std::vector<uint8_t> EncodeToJPG(const Texture& texture, int quality = 75);

// Decodes a PNG or JPEG file into the texture, which takes the picture's size and keeps its
// format. Anything else, a damaged file or one larger than kMaxDecodedPixels leaves the texture as
// it was and returns false with a logged error.
bool LoadImage(Texture2D& texture, std::span<const uint8_t> file);

}  // namespace engine
