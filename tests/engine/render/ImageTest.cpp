/*
 * Checks how textures pass to and from image files, how pixels are read back from a render
 * texture, how many mipmap levels a size gets, and which rectangles can become sprites. A small
 * pattern of distinct pixels serves as the source for the file tests, which encode it, decode the
 * result or a damaged copy, and compare pixels. Refused input has to leave its target as it was
 * and write an error to the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/ImageConversion.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;

class ImageTest : public testing_support::AppTest {};

// A 3×2 picture whose every pixel differs, so flips and swaps show.
std::unique_ptr<Texture2D> Pattern(TextureFormat format) {
    auto texture = std::make_unique<Texture2D>(3, 2, format, false);
    std::vector<Color32> pixels;
    // Red is 40 * i and blue is i, so a pixel's colour tells its index. The largest red, 40 * 5 =
    // 200, still fits in a byte.
    for (uint8_t i = 0; i < 6; ++i)
        pixels.push_back({static_cast<uint8_t>(40 * i), 7, static_cast<uint8_t>(i), 200});
    texture->SetPixels32(pixels);
    return texture;
}

TEST_F(ImageTest, PngKeepsEveryPixelInPlace) {
    const auto source = Pattern(TextureFormat::RGBA32);
    const std::vector<uint8_t> png = engine::EncodeToPNG(*source);
    // Stops the test if the signature is not there, because the next line reads bytes 1 to 3
    // through iterators.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");

    // The texture starts with a different size, so loading also has to resize it to 3 by 2.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(engine::LoadImage(decoded, png));
    EXPECT_EQ(decoded.GetPixels32(), source->GetPixels32());
    // Column 0 of row 1 is index 1 * 3 + 0 = 3, which gives red 120 and blue 3.
    EXPECT_EQ(decoded.GetPixel32(0, 1), (Color32{120, 7, 3, 200}));  // bottom row first

    // RGB24 pictures leave alpha out of the file.
    ASSERT_TRUE(engine::LoadImage(decoded, engine::EncodeToPNG(*Pattern(TextureFormat::RGB24))));
    // The pattern asks for an alpha of 200, so 255 shows that alpha was not stored and is filled
    // in as opaque on loading.
    EXPECT_EQ(decoded.GetPixel32(2, 0).a, 255);
}

TEST_F(ImageTest, BadFilesLeaveTheTextureAlone) {
    const auto owner = Pattern(TextureFormat::RGBA32);
    Texture2D& texture = *owner;
    const std::vector<Color32> before = texture.GetPixels32();

    std::vector<uint8_t> png = engine::EncodeToPNG(texture);
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    // The header claims 20000 × 20000 pixels.
    std::vector<uint8_t> huge = png;
    // PNG stores sizes with the high byte first, and 0x4E20 is 20000. The width sits at byte 16,
    // after the 8-byte signature and the length and type of the header chunk, and the height
    // follows at byte 20.
    const uint8_t side[4] = {0x00, 0x00, 0x4E, 0x20};
    std::copy(side, side + 4, huge.begin() + 16);
    std::copy(side, side + 4, huge.begin() + 20);

    // The inputs are no data at all, the start of another format, a file cut in half and an
    // oversized claim. The same texture is reused, so damage done by one would show in the checks
    // of the next.
    for (const std::vector<uint8_t>& bad :
         {std::vector<uint8_t>{}, std::vector<uint8_t>{'G', 'I', 'F', '8'}, truncated, huge}) {
        EXPECT_FALSE(engine::LoadImage(texture, bad));
        EXPECT_EQ(texture.width(), 3);
        EXPECT_EQ(texture.GetPixels32(), before);
    }
    EXPECT_TRUE(log().Contains("not loaded", engine::LogLevel::Error));
}

TEST_F(ImageTest, JpegQualityChangesTheSize) {
    Texture2D noise(64, 64, TextureFormat::ARGB32, false);
    std::vector<Color32> pixels;
    // The casts keep the low byte, so neighbouring pixels jump through the range. Such detail is
    // costly to compress, which makes the effect of quality on size clear.
    for (int i = 0; i < 64 * 64; ++i)
        pixels.push_back({static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 11), 0, 255});
    noise.SetPixels32(pixels);
    EXPECT_LT(engine::EncodeToJPG(noise, 10).size(), engine::EncodeToJPG(noise, 95).size());
    // A quality above 100 acts as 100, giving identical bytes.
    EXPECT_EQ(engine::EncodeToJPG(noise, 500), engine::EncodeToJPG(noise, 100));
    // A texture without pixels has nothing to encode and yields an empty result.
    EXPECT_TRUE(engine::EncodeToJPG(Texture2D(0, 0)).empty());
}

TEST_F(ImageTest, ReadPixelsCopiesWhatLiesInsideBothTextures) {
    Texture2D target(2, 2);
    // No render texture is active yet, so there is nothing to read from and an error is logged.
    target.ReadPixels({0.0f, 0.0f, 2.0f, 2.0f}, 0, 0);
    EXPECT_TRUE(log().Contains("needs an active render texture", engine::LogLevel::Error));

    auto source = std::make_shared<engine::RenderTexture>(2, 2, 0);
    source->Fill({9, 9, 9, 9});
    engine::RenderTexture::SetActive(source);
    // A 2 by 2 block placed at 1, 1 overlaps the target in one pixel. That pixel is still copied,
    // the rest is dropped with an error, and the other target pixels keep their initial value.
    target.ReadPixels({0.0f, 0.0f, 2.0f, 2.0f}, 1, 1);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(log().Contains("outside a texture", engine::LogLevel::Error));
    EXPECT_EQ(target.GetPixel32(1, 1), (Color32{9, 9, 9, 9}));
    EXPECT_EQ(target.GetPixel32(0, 0), Color32{});
    EXPECT_EQ(target.GetPixel32(0, 1), Color32{});
}

TEST_F(ImageTest, MipmapCountFollowsTheLargerSide) {
    // 256 halves eight times before reaching 1, and the full size makes nine levels.
    EXPECT_EQ(Texture2D(256, 256).mipmapCount(), 9);
    // Halves are rounded down: 300, 150, 75, 37, 18, 9, 4, 2, 1 is nine levels. The shorter side
    // has no influence.
    EXPECT_EQ(Texture2D(300, 20).mipmapCount(), 9);
    EXPECT_EQ(Texture2D(1, 1).mipmapCount(), 1);
    EXPECT_EQ(Texture2D(256, 256, TextureFormat::ARGB32, false).mipmapCount(), 1);
}

struct SpriteCase {
    const char* name;
    engine::Rect rect;
    float pixelsPerUnit;
    bool made;
};

// GoogleTest finds this by argument type and uses it to show a parameter by its name in place of
// its raw bytes.
void PrintTo(const SpriteCase& c, std::ostream* out) {
    *out << c.name;
}

class SpriteTest : public testing_support::AppTest, public testing::WithParamInterface<SpriteCase> {};

// Runs once per case below. A refused case must also log its reason, and returns early because
// there is no sprite left to inspect.
TEST_P(SpriteTest, RectangleMustLieInTheTexture) {
    const SpriteCase& c = GetParam();
    auto texture = std::make_shared<Texture2D>(100, 50);
    const auto sprite = engine::Sprite::Create(texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit);
    EXPECT_EQ(sprite != nullptr, c.made);
    if (!sprite) {
        EXPECT_TRUE(log().Contains("Sprite not created", engine::LogLevel::Error));
        return;
    }
    EXPECT_EQ(sprite->texture(), texture);
    // Create takes the pivot as a fraction of the rectangle, but it reads back in pixels from the
    // rectangle's own corner: for the 20 by 5 case it is 10, 2.5.
    EXPECT_EQ(sprite->pivot(), c.rect.size() * 0.5f);
}

// The too wide case ends at 1 + 100 = 101, one pixel past the texture. The last case has a valid
// rectangle and fails on its scale of zero alone. The lambda turns the case names into test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rects, SpriteTest,
                         testing::Values(SpriteCase{"Whole", {0, 0, 100, 50}, 100.0f, true},
                                         SpriteCase{"Inner", {10, 10, 20, 5}, 1.0f, true},
                                         SpriteCase{"TooWide", {1, 0, 100, 50}, 100.0f, false},
                                         SpriteCase{"Negative", {-1, 0, 10, 10}, 100.0f, false},
                                         SpriteCase{"Empty", {0, 0, 0, 10}, 100.0f, false},
                                         SpriteCase{"NoScale", {0, 0, 10, 10}, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
