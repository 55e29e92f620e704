/*
 * Checks that shrinking a texture in place fits it to a size limit, keeps its proportions and
 * averages the pixels it merges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Color.hpp"
#include "engine/render/ImageScaling.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using ImageScalingTest = testing_support::AppTest;

TEST_F(ImageScalingTest, TheLargerSideShrinksToTheLimitKeepingTheAspect) {
    struct Row {
        int width, height, limit, newWidth, newHeight;
    };
    // The shorter side scales with the longer one: 300 * 512 / 1024 gives 150. For 2000 by 1 the
    // height would be 0.25 and is held at 1. Textures within the limit keep their size, and a
    // limit of 0 changes nothing.
    for (const Row& row :
         {Row{1024, 300, 512, 512, 150}, Row{300, 1024, 512, 150, 512}, Row{512, 512, 512, 512, 512},
          Row{100, 40, 512, 100, 40}, Row{2000, 1, 500, 500, 1}, Row{64, 64, 0, 64, 64}}) {
        engine::Texture2D texture(row.width, row.height, engine::TextureFormat::RGBA32, false);
        engine::ScaleDownToFit(texture, row.limit);
        EXPECT_EQ(texture.width(), row.newWidth) << row.width << "x" << row.height;
        EXPECT_EQ(texture.height(), row.newHeight) << row.width << "x" << row.height;
    }
}

TEST_F(ImageScalingTest, EachNewPixelIsTheMeanOfThePixelsItCovers) {
    engine::Texture2D texture(4, 2, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> pixels(8, {0, 0, 0, 255});
    // Rows are 4 pixels wide, so indices 0 and 1 are in one row and 4 and 5 in the next.
    pixels[0] = pixels[1] = pixels[4] = pixels[5] = {200, 100, 0, 255};  // the left half
    texture.SetPixels32(pixels);
    // Each new pixel covers a 2 by 2 block of a single colour, so its mean is that exact colour.
    // Any bleeding across the middle would alter both results.
    engine::ScaleDownToFit(texture, 2);
    ASSERT_EQ(texture.width(), 2);
    ASSERT_EQ(texture.height(), 1);
    EXPECT_EQ(texture.GetPixel32(0, 0), (engine::Color32{200, 100, 0, 255}));
    EXPECT_EQ(texture.GetPixel32(1, 0), (engine::Color32{0, 0, 0, 255}));
}

}  // namespace
