/*
 * Checks how marked-up text is split into the characters shown, runs of one style and inline
 * sprites. A table of cases compares the shown text and the counts, and separate tests look at the
 * styles, the sprite details and the mode that leaves markup alone. Markup that is unknown or
 * malformed is kept as ordinary text and not dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.hpp"

namespace {

using engine::ui::ParseRichText;

struct ParseCase {
    std::string name;
    std::string source;
    std::string shown;
    // Stretches of shown text with one style; a sprite does not split a run, and a text without
    // characters has none.
    size_t runs;
    size_t sprites;
};
// Prints the markup itself, so a failure shows the input that was parsed.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.source;
}

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, ShowsTheTextWithoutItsMarkup) {
    const auto layout = ParseRichText(GetParam().source);
    EXPECT_EQ(layout.shownText, GetParam().shown);
    EXPECT_EQ(layout.runs.size(), GetParam().runs);
    EXPECT_EQ(layout.sprites.size(), GetParam().sprites);
}

// In "ColorHex" the closed tag leaves "!" in a run of its own, giving two. Around the sprite in
// "SheetSprite" the style does not change, so both halves form one run and both spaces remain. A
// carriage return with a line feed counts as one break. The case names become test names, so they
// must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(ParseCase{"Plain", "hello", "hello", 1, 0},
                      ParseCase{"Styles", "a<b>b</b><i>c</i>", "abc", 3, 0},
                      ParseCase{"ColorName", "<color=red>Error: x</color>", "Error: x", 1, 0},
                      ParseCase{"ColorHex", "<color=#00FF0080>ok</color>!", "ok!", 2, 0},
                      ParseCase{"Size", "<size=20>big</size>", "big", 1, 0},
                      ParseCase{"SheetSprite", "Press <sprite=\"controllers\" index=12 tint=1> now",
                                "Press  now", 1, 1},
                      ParseCase{"BareSprite", "<sprite=0>5", "5", 1, 1},
                      ParseCase{"BareSheet", "<sprite=desktop index=3>", "", 0, 1},
                      ParseCase{"LineBreaks", "a\r\nb\nc", "a\nb\nc", 1, 0},
                      ParseCase{"UnknownTag", "<blink>x</blink>", "<blink>x</blink>", 1, 0},
                      ParseCase{"BadColor", "<color=notacolor>x", "<color=notacolor>x", 1, 0},
                      ParseCase{"UnclosedQuote", "<sprite=\"controllers index=1>x",
                                "<sprite=\"controllers index=1>x", 1, 0},
                      ParseCase{"UnmatchedClose", "x</b>", "x</b>", 1, 0},
                      ParseCase{"LessThan", "1 < 2 <b>yes</b>", "1 < 2 yes", 2, 0},
                      ParseCase{"NoClosingBracket", "a <b", "a <b", 1, 0},
                      ParseCase{"NegativeIndex", "<sprite=-1>", "<sprite=-1>", 1, 0}),
    [](const auto& info) { return info.param.name; });

// Closing the bold tag drops bold but keeps the surrounding colour, giving three runs: x bold and
// coloured, y coloured, z plain. The last two hex digits are alpha, 0x80 = 128 of 255.
TEST(RichTextTest, RunsCarryTheirStyleAndNestedTagsRestoreIt) {
    const auto layout = ParseRichText("<color=#FF000080><b>x</b>y</color>z");
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_TRUE(layout.runs[0].bold);
    EXPECT_EQ(layout.runs[0].color, (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_FALSE(layout.runs[1].bold);
    EXPECT_TRUE(layout.runs[1].color.has_value());
    EXPECT_FALSE(layout.runs[2].color.has_value());
}

// The offset counts shown characters before the sprite, here the two of "ab". Single quotes work
// like double ones, and a number directly after the equals sign is an index.
TEST(RichTextTest, SpritesKnowTheirSheetIndexTintAndPlace) {
    const auto layout = ParseRichText("ab<sprite='controllers' index=7 tint=1><sprite=2>");
    ASSERT_EQ(layout.sprites.size(), 2u);
    EXPECT_EQ(layout.sprites[0].sheet, "controllers");
    EXPECT_EQ(layout.sprites[0].index, 7);
    EXPECT_TRUE(layout.sprites[0].tint);
    EXPECT_EQ(layout.sprites[0].offset, 2u);
    EXPECT_EQ(layout.sprites[1].sheet, "");
    EXPECT_EQ(layout.sprites[1].index, 2);
}

// The second argument turns markup off, so even valid tags become text and yield no sprites.
TEST(RichTextTest, PlainModeShowsTagsAsWritten) {
    const auto layout = ParseRichText("<color=red>hi</color><sprite=1>", false);
    EXPECT_EQ(layout.shownText, "<color=red>hi</color><sprite=1>");
    EXPECT_TRUE(layout.sprites.empty());
}

}  // namespace
