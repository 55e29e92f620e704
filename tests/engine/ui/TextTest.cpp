/*
 * Checks how text is measured, broken into lines and cleaned of markup, and how a fitter follows
 * its size. Expected sizes are mostly taken from other labels, so they do not depend on the exact
 * metrics of a font. Measurements and lines are current right after a setter, while a fitted
 * rectangle changes only with a canvas update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Font.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UiFixture.hpp"

namespace {

using namespace engine::ui;

class Texts : public ui_testing::UiTest {
protected:
    // Each call creates a further object under the canvas, so labels used for comparison exist
    // side by side.
    Text& Label(const std::string& content, int size = 20) {
        Text& text = CreateUiObject("Label", &canvas().rectTransform()).AddComponent<Text>();
        text.SetFontSize(size);
        text.SetText(content);
        return text;
    }
    // Begin and end are offsets into the shown text, not the source with its markup, and end is
    // exclusive.
    std::vector<std::string> LinesOf(const Text& text) {
        std::vector<std::string> lines;
        for (const TextLine& line : text.Lines().lines)
            lines.push_back(text.shownText().substr(line.begin, line.end - line.begin));
        return lines;
    }
};

TEST_F(Texts, PreferredSizesComeFromTheGlyphMetrics) {
    const Text& wide = Label("WWWW");
    const Text& narrow = Label("iiii");
    EXPECT_GT(wide.preferredWidth(), 2.0f * narrow.preferredWidth());
    Text& bold = Label("WWWW");
    bold.SetFontStyle(FontStyle::Bold);
    EXPECT_GT(bold.preferredWidth(), wide.preferredWidth());
    // Width grows in step with the font size, from 20 to 40.
    EXPECT_NEAR(Label("WWWW", 40).preferredWidth(), 2.0f * wide.preferredWidth(), 0.01f);
    // A missing font would be measured with fallback metrics, so the comparisons above count only
    // if no such error was logged.
    EXPECT_FALSE(log().Contains("not found", engine::LogLevel::Error));
}

TEST_F(Texts, MarkupIsNotMeasuredAndPlainTextShowsIt) {
    Text& rich = Label("<b>Hi</b> <sprite=3>");
    EXPECT_EQ(rich.shownText(), "Hi ");
    const float withSprite = rich.preferredWidth();
    // The trailing space stays, so the two measurements differ by the sprite alone: one em, or 20
    // units at size 20.
    rich.SetText("<b>Hi</b> ");
    EXPECT_NEAR(withSprite - rich.preferredWidth(), 20.0f, 0.01f) << "a sprite is one em wide";
    rich.SetSupportRichText(false);
    EXPECT_EQ(rich.shownText(), "<b>Hi</b> ");
    // The tallest run sets the line's height, so a single character at size 40 doubles it.
    const float taller = Label("a<size=40>b</size>").preferredHeight();
    EXPECT_NEAR(taller, 2.0f * Label("ab").preferredHeight(), 0.01f);
}

TEST_F(Texts, LinesBreakAtBreaksAndAtTheLastSpaceThatFits) {
    Text& text = Label("one two three\r\nfour");
    // The extra unit keeps rounding from pushing "two" off the line. The height of 0 does not cut
    // off any lines.
    RectOf(text).SetSizeDelta({Label("one two").preferredWidth() + 1.0f, 0.0f});
    // The space at the break belongs to neither line, and the carriage return with line feed gives
    // a single break.
    EXPECT_EQ(LinesOf(text), (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_NEAR(text.preferredHeight(), 3.0f * Label("x").preferredHeight(), 0.01f);
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(LinesOf(text), (std::vector<std::string>{"one two three", "four"}));
    // Nothing fits into one unit, yet each line still takes one character, so splitting always
    // moves forward.
    RectOf(text).SetSizeDelta({1.0f, 0.0f});
    text.SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text.SetText("ab");
    EXPECT_EQ(LinesOf(text), (std::vector<std::string>{"a", "b"})) << "a word wider than the line is split";
}

TEST_F(Texts, AFitterSizesALabelToItsText) {
    Text& text = Label("fits");
    text.gameObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(RectOf(text).rect().width, text.preferredWidth());
    // The new text changes the preferred width at once; the rectangle catches up in the update
    // below.
    text.SetText("fits better");
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(RectOf(text).rect().width, text.preferredWidth());
}

// The fallback gives each character 0.55 of the font size, so four characters at size 10 measure
// 22.
TEST_F(Texts, AMissingFontIsMeasuredWithFallbackMetrics) {
    Fonts::SetFolder("/nonexistent");
    EXPECT_FLOAT_EQ(Label("abcd", 10).preferredWidth(), 4 * 5.5f);
    EXPECT_TRUE(log().Contains("Font DejaVuSans not found", engine::LogLevel::Error));
}

// The byte 0xFF never occurs in valid UTF-8. It becomes U+FFFD, whose encoding is the three bytes
// EF BF BD.
TEST_F(Texts, InvalidUtf8ShowsReplacementCharacters) {
    EXPECT_EQ(Label("a\xFF").shownText(), "a\xEF\xBF\xBD");
}

}  // namespace
