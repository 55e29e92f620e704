/*
 * Checks colours as floats, bytes and text: defaults, conversion, hex output, HTML parsing and
 * interpolation. Parsed colours are compared as bytes, which avoids float noise and relies on the
 * rounding tested first. Failed parsing must report false and leave the caller's colour as it was.
 */
#include "engine/math/Color.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Color, DefaultIsTransparentBlack) {
    EXPECT_EQ(Color{}, color::clear);
    EXPECT_EQ(Color32{}, (Color32{0, 0, 0, 0}));
    EXPECT_EQ(color::grey, color::gray);
}

TEST(Color, ToBytesRoundsHalvesToEvenAndClamps) {
    // NaN needs its own rule, because comparisons with it are false and an ordinary clamp may let
    // it through; it becomes 0.
    const std::pair<float, uint8_t> cases[] = {
        {0.0f, 0},  {1.0f, 255}, {0.5f, 128},  // 127.5 goes to the even 128
        {-0.2f, 0}, {1.7f, 255}, {0.2f, 51},  {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& [channel, expected] : cases) {
        EXPECT_EQ(ToColor32(Color{channel, 0, 0, 1}).r, expected) << channel;
    }
    // Bytes survive the trip through floats unchanged.
    EXPECT_EQ(ToColor32(ToColor(Color32{1, 2, 254, 128})), (Color32{1, 2, 254, 128}));
}

TEST(Color, HexIsEightUpperCaseDigits) {
    EXPECT_EQ(ToHex(color::red), "FF0000FF");
    // 0.5 becomes 127.5, rounds to 128 and prints as 80. Alpha comes last.
    EXPECT_EQ(ToHex(Color{0.5f, 0.0f, 1.0f, 0.0f}), "8000FF00");
    EXPECT_EQ(ToHex(ToColor(Color32{0xAB, 0xCD, 0xEF, 0x01})), "ABCDEF01");
}

TEST(Color, ParsesHexFormsAndNames) {
    // Short forms double each digit, so the 8 in #F008 becomes 0x88. Without alpha digits the
    // colour is opaque, and names ignore case.
    const std::pair<const char*, Color32> cases[] = {
        {"#F00", {255, 0, 0, 255}},           {"#F008", {255, 0, 0, 0x88}},
        {"#abcdef", {0xAB, 0xCD, 0xEF, 255}}, {"#12345678", {0x12, 0x34, 0x56, 0x78}},
        {"darkblue", {0, 0, 160, 255}},       {"RED", {255, 0, 0, 255}},
        {"lightblue", {173, 216, 230, 255}},  {"olive", {128, 128, 0, 255}},
    };
    for (const auto& [text, expected] : cases) {
        Color parsed;
        ASSERT_TRUE(TryParseHtmlColor(text, parsed)) << text;
        EXPECT_EQ(ToColor32(parsed), expected) << text;
    }
}

TEST(Color, RejectsMalformedTextAndLeavesResultAlone) {
    // Covers wrong digit counts, non-hex characters, a missing # and names that do not match in
    // full.
    for (const char* text :
         {"", "#", "#12", "#12345", "#1234567", "#GGG", "#12 34", "123456", "redd", "gray"}) {
        Color result = color::cyan;
        EXPECT_FALSE(TryParseHtmlColor(text, result)) << text;
        EXPECT_EQ(result, color::cyan) << text;
    }
}

TEST(Color, LerpIsChannelWiseAndClamped) {
    EXPECT_EQ(Lerp(color::black, color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Lerp(color::black, color::white, 4.0f), color::white);
    // Alpha is interpolated like the other channels, so halfway from clear to red is half
    // transparent.
    EXPECT_EQ(Lerp(color::clear, color::red, 0.5f), (Color{0.5f, 0.0f, 0.0f, 0.5f}));
}

}  // namespace
}  // namespace engine
