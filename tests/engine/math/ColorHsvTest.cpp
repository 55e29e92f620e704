/*
 * Converts colours between RGB and HSV in both directions and compares within a small tolerance.
 * Hue, saturation and value run from 0 to 1, hue being a fraction of a full turn, so green sits at
 * 1/3 and blue at 2/3. One table feeds both functions; a second test covers greys and values
 * outside that range.
 */
#include <gtest/gtest.h>

#include "engine/math/ColorHsv.hpp"

namespace {

void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorHsvTest, PrimaryAndMixedColoursConvertBothWays) {
    struct Case {
        engine::Color rgb;
        engine::Hsv hsv;
    };
    // In the last case the largest channel gives value 0.4, saturation is (0.4 - 0.2) / 0.4 = 0.5,
    // and hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12.
    for (const Case& c : {Case{{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 1.0f}},
                          Case{{0.0f, 1.0f, 0.0f, 1.0f}, {1.0f / 3.0f, 1.0f, 1.0f}},
                          Case{{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f / 3.0f, 1.0f, 1.0f}},
                          Case{{1.0f, 0.0f, 1.0f, 1.0f}, {5.0f / 6.0f, 1.0f, 1.0f}},
                          Case{{0.5f, 0.25f, 0.25f, 1.0f}, {0.0f, 0.5f, 0.5f}},
                          Case{{0.2f, 0.4f, 0.3f, 1.0f}, {5.0f / 12.0f, 0.5f, 0.4f}}}) {
        SCOPED_TRACE(engine::ToHex(c.rgb));
        const engine::Hsv hsv = engine::RgbToHsv(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f);
        ExpectColor(engine::HsvToRgb(c.hsv), c.rgb);
    }
}

TEST(ColorHsvTest, GreysHaveNoHueAndOutOfRangeValuesWrapOrClamp) {
    EXPECT_EQ(engine::RgbToHsv(engine::color::black), (engine::Hsv{0.0f, 0.0f, 0.0f}));
    // Equal channels leave the hue undefined, so it is set to 0. Alpha plays no part.
    EXPECT_EQ(engine::RgbToHsv(engine::Color{0.5f, 0.5f, 0.5f, 0.2f}), (engine::Hsv{0.0f, 0.0f, 0.5f}));
    ExpectColor(engine::HsvToRgb(1.0f, 1.0f, 1.0f), engine::color::red);
    // Hue wraps: -2/3 is the same as 1/3, which is green.
    ExpectColor(engine::HsvToRgb(-2.0f / 3.0f, 1.0f, 1.0f), engine::color::green);
    // Saturation and value clamp instead: 2 and 3 both become 1, and the -1 below becomes 0, which
    // gives grey.
    ExpectColor(engine::HsvToRgb(0.0f, 2.0f, 3.0f), engine::color::red);
    ExpectColor(engine::HsvToRgb(0.5f, -1.0f, 0.5f), engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
}

}  // namespace
