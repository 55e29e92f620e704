/*
 * Checks the address CreateUrl builds from a source address, a box and the crop settings, one
 * table row a run. The base address is set through a static call, so the first expectation needs a
 * start with none set: a host kept from an earlier row would fail it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/modules/pelorin/image/z_ImageService.hpp"
#include "tests/support/TestApp.hpp"

namespace {

struct ResizeCase {
    bool allowCrop;
    bool smart;
    std::string path;
};

class ImageServiceTest : public testing_support::AppTest, public testing::WithParamInterface<ResizeCase> {};

TEST_P(ImageServiceTest, CreateUrlNamesTheBoxAndTheFill) {
    const std::string source = "http://host/image/abc";
    Pelorin::z_ImageProcessingSettings settings;
    settings.allowCrop = GetParam().allowCrop;
    settings.useSmartAlignmentWhenCrop = GetParam().smart;
    EXPECT_EQ(Pelorin::z_ImageService::CreateUrl(source, 256, 128, settings), source) << "no image host yet";
    Pelorin::z_ImageService::SetBaseUrl("https://pictures/image");
    EXPECT_EQ(Pelorin::z_ImageService::CreateUrl(source, 256, 128, settings),
              "https://pictures/image/unsafe/" + GetParam().path + "filters:fill(white)/" + source);
}

// Smart alignment counts only with cropping on, so the first two rows share one path.
INSTANTIATE_TEST_SUITE_P(Table, ImageServiceTest,
                         testing::Values(ResizeCase{false, false, "fit-in/256x128/"},
                                         ResizeCase{false, true, "fit-in/256x128/"},
                                         ResizeCase{true, true, "256x128/smart/"},
                                         ResizeCase{true, false, "256x128/"}));

}  // namespace
