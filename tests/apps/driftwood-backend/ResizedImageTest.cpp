#include <gtest/gtest.h>
#include <httplib.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <string>
#include <vector>

#include "BackendFixture.hpp"

namespace {

using namespace backend_tests;

void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A red picture of 4 x 2 pixels.
std::string RedPng() {
    std::vector<unsigned char> red(4 * 2 * 3, 0);
    for (size_t i = 0; i < red.size(); i += 3) red[i] = 255;
    std::string png;
    stbi_write_png_to_func(AppendBytes, &png, 4, 2, 3, red.data(), 4 * 3);
    return png;
}

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    bool IsRed(int x, int y) const { return At(x, y) == std::vector<unsigned char>{255, 0, 0}; }
    bool IsWhite(int x, int y) const { return At(x, y) == std::vector<unsigned char>{255, 255, 255}; }
    std::vector<unsigned char> At(int x, int y) const {
        const auto start = rgb.begin() + (y * width + x) * 3;
        return {start, start + 3};
    }
};

Pixels Decode(const std::string& png) {
    Pixels pixels;
    int channels = 0;
    unsigned char* data =
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                              static_cast<int>(png.size()), &pixels.width, &pixels.height, &channels, 3);
    if (data) pixels.rgb.assign(data, data + pixels.width * pixels.height * 3);
    stbi_image_free(data);
    return pixels;
}

using ResizedImageTest = BackendTest;

TEST_F(ResizedImageTest, AStoredPictureIsFittedWithWhiteMarginsOrCroppedToTheBox) {
    const httplib::Result stored = Upload(Access(NewUser()), RedPng());
    ASSERT_EQ(stored->status, 200) << stored->body;
    const std::string source = Body(stored)["url"];

    const httplib::Result fitted =
        Call("GET", "/image/unsafe/fit-in/8x8/filters:fill(white)/" + source, {}, {}, false);
    ASSERT_EQ(fitted->status, 200) << fitted->body;
    EXPECT_EQ(fitted->get_header_value("Content-Type"), "image/png");
    const Pixels fit = Decode(fitted->body);
    ASSERT_EQ(fit.width, 8);
    ASSERT_EQ(fit.height, 8);
    EXPECT_TRUE(fit.IsWhite(4, 0));
    EXPECT_TRUE(fit.IsRed(4, 4));
    EXPECT_TRUE(fit.IsWhite(4, 7));

    for (const std::string& crop : {std::string("8x8/smart/"), std::string("8x8/")}) {
        const httplib::Result cropped =
            Call("GET", "/image/unsafe/" + crop + "filters:fill(white)/" + source, {}, {}, false);
        ASSERT_EQ(cropped->status, 200) << crop;
        const Pixels box = Decode(cropped->body);
        ASSERT_EQ(box.width, 8);
        EXPECT_TRUE(box.IsRed(0, 0) && box.IsRed(7, 7)) << crop;
    }
}

TEST_F(ResizedImageTest, OtherSourcesAndSidesOutsideOneTo2048AreRefused) {
    const std::string source = Body(Upload(Access(NewUser()), RedPng()))["url"];
    const std::string fill = "/filters:fill(white)/";
    EXPECT_EQ(
        Call("GET", "/image/unsafe/fit-in/8x8" + fill + "http://example.com/a.png", {}, {}, false)->status,
        404);
    EXPECT_EQ(
        Call("GET", "/image/unsafe/fit-in/8x8" + fill + Url() + "/image/00000000-0000-4000-8000-000000000000",
             {}, {}, false)
            ->status,
        404);
    EXPECT_EQ(Call("GET", "/image/unsafe/fit-in/0x8" + fill + source, {}, {}, false)->status, 400);
    EXPECT_EQ(Call("GET", "/image/unsafe/fit-in/8x2049" + fill + source, {}, {}, false)->status, 400);
    EXPECT_EQ(Call("GET", "/image/unsafe/fit-in/2048x1" + fill + source, {}, {}, false)->status, 200);
}

}  // namespace
