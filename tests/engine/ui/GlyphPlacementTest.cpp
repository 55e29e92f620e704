/*
 * Checks that glyph placement agrees with text measurement, and that font faces turn characters
 * into bitmaps. The first test lays out one rich text with a bold part, a line break and a sprite,
 * then compares the placed glyphs with the measured lines. Both calls must get the same layout and
 * settings, or their lines would not match.
 */
#include <gtest/gtest.h>

#include "engine/ui/Font.hpp"
#include "engine/ui/TextLayout.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using namespace engine::ui;

class GlyphPlacementTest : public testing_support::AppTest {};

TEST_F(GlyphPlacementTest, GlyphsSitOnTheMeasuredLinesAtTheirPenPositions) {
    TextSettings settings;
    settings.size = 20.0f;
    settings.wrapWidth = 60.0f;
    const RichTextLayout layout = ParseRichText("ab <b>cd</b> efgh\nij<sprite=3>k");
    const TextMetrics metrics = MeasureText(layout, settings);
    const std::vector<PlacedGlyph> glyphs = PlaceGlyphs(layout, settings);
    // The text has one hard break, which makes two lines, so a third proves that wrapping at 60
    // took place.
    ASSERT_GE(metrics.lines.size(), 3u);
    // Every line's glyphs start at 0 and end at the line's measured width.
    std::vector<float> lineEnds(metrics.lines.size(), 0.0f);
    size_t lastLine = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const PlacedGlyph& g = glyphs[i];
        ASSERT_LT(g.line, metrics.lines.size());
        EXPECT_GE(g.line, lastLine);  // in reading order
        // The index test is needed for the first glyph: its line equals the initial lastLine, so
        // no change of line would be seen.
        if (g.line != lastLine || i == 0) {
            EXPECT_NEAR(g.x, 0.0f, 1e-4f) << i;
        }
        lastLine = g.line;
        // A sprite has no face to ask, so its advance is taken as the glyph size.
        const float advance = g.face ? g.face->Advance(g.codePoint, g.size) : g.size;
        lineEnds[g.line] = std::max(lineEnds[g.line], g.x + advance);
    }
    for (size_t line = 0; line < metrics.lines.size(); ++line)
        EXPECT_NEAR(lineEnds[line], metrics.lines[line].width, 0.5f) << "line " << line;
    // Styles and sprites come along.
    const auto bold =
        std::find_if(glyphs.begin(), glyphs.end(), [](const PlacedGlyph& g) { return g.codePoint == U'c'; });
    ASSERT_NE(bold, glyphs.end());
    ASSERT_NE(bold->run, nullptr);
    EXPECT_TRUE(bold->run->bold);
    // Comparing addresses works because Face hands out the same object for the same family and
    // style.
    EXPECT_EQ(bold->face, &Fonts::Face(kDefaultFontFamily, FontStyle::Bold));
    const auto sprite =
        std::find_if(glyphs.begin(), glyphs.end(), [](const PlacedGlyph& g) { return g.sprite; });
    ASSERT_NE(sprite, glyphs.end());
    EXPECT_EQ(sprite->sprite->index, 3);
    EXPECT_EQ(sprite->face, nullptr);
}

TEST_F(GlyphPlacementTest, FacesRasterizeOutlinesAndNothingForSpacesOrFallbacks) {
    const FontFace& face = Fonts::Face(kDefaultFontFamily, FontStyle::Normal);
    const GlyphBitmap h = face.Rasterize(U'H', 32.0f);
    EXPECT_GT(h.width, 10);
    EXPECT_GT(h.height, 15);
    EXPECT_LT(h.top, 0);  // drawn above the baseline
    // The bitmap holds one coverage byte per pixel, without row padding.
    EXPECT_EQ(h.coverage.size(), static_cast<size_t>(h.width * h.height));
    int inked = 0;
    // The comparison adds 1 for each pixel that is more than about half covered.
    for (unsigned char c : h.coverage) inked += c > 128;
    EXPECT_GT(inked, 50);
    // Nothing to draw shows as a width of 0: for a space, for size 0 and for the fallback face.
    EXPECT_EQ(face.Rasterize(U' ', 32.0f).width, 0);
    EXPECT_EQ(face.Rasterize(U'H', 0.0f).width, 0);
    EXPECT_EQ(FontFace::Fallback()->Rasterize(U'H', 32.0f).width, 0);
    EXPECT_GT(face.Ascent(32.0f), 20.0f);
    EXPECT_LT(face.Ascent(32.0f), face.LineHeight(32.0f));
}

}  // namespace
